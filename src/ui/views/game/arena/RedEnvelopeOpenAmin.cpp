/*
 * Runs the opening as a one-way state machine: Shown, Touchable, Opened, Closing, Ended. Frame
 * events of the layout's timeline, touches, a one-second timer and the coins' callback drive it.
 * An event makes the envelope touchable, touchOpen starts the opening frames and the coins, the
 * coins' callback starts the closing frames, and the end event leads to finish. These steps check
 * state_ before they act, so a late or repeated signal does nothing. The callbacks hold weak
 * pointers and lock them first, since the owner may have removed the node by then.
 */
#include "ui/views/game/arena/RedEnvelopeOpenAmin.h"

#include <algorithm>

#include "platform/base/PlatformLog.h"
#include "platform/base/TableReader.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/engine/Director.h"
#include "platform/ui/LayoutReader.h"
#include "services/ManagerRegistry.h"
#include "services/configs/ColorConfig.h"
#include "services/configs/DisplayConfig.h"
#include "services/configs/PlatformConfig.h"
#include "services/models/st/STManager.h"
#include "services/utils/AudioManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/NicknameFunctions.h"
#include "services/utils/VKData.h"
#include "table/games/gameArena/GameArenaManager.h"
#include "ui/uikit/GoldDropAnimateNode.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/uikit/RichLabel.h"
#include "ui/views/game/arena/GroupMemberHeadNode.h"

namespace mj {
namespace {

constexpr int kShowFrames[2] = {0, 21};
// The opening stops on frame 60 and the closing starts there, so the picture does not jump between
// the two ranges.
constexpr int kOpenFrames[2] = {22, 60};
constexpr int kCloseFrames[2] = {60, 120};
constexpr const char* kRewardColour = "#feec34";

void playSound(const char* name) { gAudioMgr().playEffect(name + kAudioFileSuffix); }

// Each level has to pass opacity on, so the flag is set on the whole subtree; a fade on the top
// node would otherwise stop at the first node without it.
void cascadeOpacity(pf::Node& node) {
  node.setCascadeOpacityEnabled(true);
  for (const auto& child : node.getChildren()) cascadeOpacity(*child);
}

// A reward of 500 reads as the coin icon, a "+" at size 26 and "500". The digits name no size and
// leave it to the label, which reloadGold creates with kGoldFontSize.
std::string rewardMarkup(long long gold) {
  const std::string style = std::string(" fontColor=") + kRewardColour + " shadow=1,-1,2," + kRewardColour;
  return "<img src='res/image/icon/icon_small_gold.png' /><div fontSize=26" + style + ">+</div><div" + style + ">" +
         std::to_string(gold) + "</div>";
}

}  // namespace

std::shared_ptr<RedEnvelopeOpenAmin> RedEnvelopeOpenAmin::create(long long rewardGold, const ArenaMemberDataArr& playerDataArr,
                                                                 const std::string& layoutFile) {
  auto node = std::make_shared<RedEnvelopeOpenAmin>(rewardGold, playerDataArr);
  // The layout is built after construction because it calls shared_from_this, which needs a
  // shared_ptr that already owns the node.
  node->initLayout(layoutFile);
  return node;
}

RedEnvelopeOpenAmin::RedEnvelopeOpenAmin(long long rewardGold, ArenaMemberDataArr playerDataArr)
    : rewardGold_(rewardGold), playerDataArr_(std::move(playerDataArr)) {
  KitAtlas::addPlist(kAtlas);
}

void RedEnvelopeOpenAmin::addBlockLayer() {
  // A layer that is already there, also one given through setBlockLayer, is kept, so two dimming
  // layers never add up.
  if (blockLayer_) return;
  blockLayer_ = std::make_shared<BlockLayer>();
  blockLayer_->color(kAlertBgColor.r, kAlertBgColor.g, kAlertBgColor.b, static_cast<std::uint8_t>(kAlertBgColor.a));
  blockLayer_->setTarget(std::static_pointer_cast<RedEnvelopeOpenAmin>(shared_from_this()));
  addChild(blockLayer_, 0);
}

void RedEnvelopeOpenAmin::initLayout(const std::string& layoutFile) {
  layoutFile_ = layoutFile;
  setContentSize(pf::Director::getInstance().getVisibleSize());
  playSound(kShowSound);
  // The dimming layer goes in before the layout is read. The early returns below therefore leave
  // it on the screen until onEnter sees broken_ and ends the opening.
  addBlockLayer();
  resourceNode_ = pf::LayoutReader::createNode(layoutFile);
  if (!resourceNode_) return fail("its layout could not be read");
  addChild(resourceNode_, 1);
  pf::NodePtr root = pf::LayoutReader::findChild(*resourceNode_, "root_node");
  if (!root) return fail("the layout has no root_node");
  // Moves the root up by half of the height beyond 640: a display height of 720 gives 40.
  root->setPositionY(root->getPositionY() + static_cast<float>((displayTable.height - 640) / 2));
  aminsNode_ = pf::LayoutReader::findChild(*root, "amins_node");
  if (!aminsNode_) return fail("the layout has no amins_node");
  cascadeOpacity(*aminsNode_);
  touchImage_ = std::dynamic_pointer_cast<pf::Widget>(findPart("touch_open_image"));
  if (touchImage_) {
    // Touches stay off while the envelope pops up; becomeTouchable turns them on.
    touchImage_->setTouchEnabled(false);
    std::weak_ptr<RedEnvelopeOpenAmin> self = std::static_pointer_cast<RedEnvelopeOpenAmin>(shared_from_this());
    touchImage_->addTouchEventListener([self](pf::Widget&, pf::TouchEventType type) {
      if (auto opening = self.lock()) opening->touchOpen(type);
    });
  }
  if (auto big = findPart("big_gold_image")) timeText_ = std::dynamic_pointer_cast<pf::Text>(pf::LayoutReader::findChild(*big, "time_text"));
  if (timeText_) timeText_->setString(std::to_string(kCountDown));
  reloadGold();
  reloadRecord();
  playTimelineOfFrame(kShowFrames[0], kShowFrames[1]);
  // The loader makes an empty timeline for a file without one; it would never reach its end.
  if (!timeline_ || timeline_->getDuration() <= 0) fail("the layout has no timeline");
}

pf::NodePtr RedEnvelopeOpenAmin::findPart(const std::string& name) const {
  return aminsNode_ ? pf::LayoutReader::findChild(*aminsNode_, name) : nullptr;
}

void RedEnvelopeOpenAmin::fail(const std::string& why) {
  pf::platformLog(pf::LogLevel::Error, "RedEnvelopeOpenAmin: " + layoutFile_ + ": " + why + "; the opening ends at once");
  broken_ = true;
}

void RedEnvelopeOpenAmin::onEnter() {
  NodeBase::onEnter();
  // A node that enters the screen again after its end does not run the end callback a second time.
  if (!broken_ || state_ == State::Ended) return;
  // Ends on its first frame on the screen, when the owner has set the callback and placed it.
  std::weak_ptr<RedEnvelopeOpenAmin> self = std::static_pointer_cast<RedEnvelopeOpenAmin>(shared_from_this());
  runAction(pf::Sequence::create({pf::DelayTime::create(0), pf::CallFunc::create([self] {
                                    if (auto opening = self.lock()) opening->finish();
                                  })}));
}

void RedEnvelopeOpenAmin::reloadGold() {
  auto goldNode = findPart("gold_node");
  if (!goldNode) return;
  auto label = RichLabel::create({{"fontSize", kGoldFontSize}});
  label->setString(rewardMarkup(rewardGold_));
  label->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  goldNode->addChild(label);
}

// Member i fills "player(i+1)_node", so index 0 goes to "player1_node". A null member or an absent
// slot is skipped without moving the others up. Picture, name and gold are looked up separately,
// so a slot may lack some of them.
void RedEnvelopeOpenAmin::reloadRecord() {
  auto record = findPart("record_node");
  if (!record) return;
  for (std::size_t i = 0; i < playerDataArr_.size(); ++i) {
    const ArenaMemberDataPtr& member = playerDataArr_[i];
    auto slot = pf::LayoutReader::findChild(*record, "player" + std::to_string(i + 1) + "_node");
    if (!member || !slot) continue;
    if (auto place = pf::LayoutReader::findChild(*slot, "head_image")) {
      auto head = GroupMemberHeadNode::create();
      head->setEnabled(false);
      head->hideNickname();
      head->setSex(member->getSex());
      head->setIconUrl(member->getSmallIconUrl());
      const pf::Size size = place->getContentSize();
      head->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
      // The head is fitted to the width of its place; the height plays no part in the scale.
      head->setScale(size.width / GroupMemberHeadNode::kSide);
      head->setPosition(size.width / 2, size.height / 2);
      place->addChild(head);
    }
    if (auto name = std::dynamic_pointer_cast<pf::Text>(pf::LayoutReader::findChild(*slot, "nickname_text")))
      name->setString(getNicknameLabelString(kNicknameWidth, member->getNickname(), static_cast<int>(name->getFontSize())));
    if (auto gold = std::dynamic_pointer_cast<pf::Text>(pf::LayoutReader::findChild(*slot, "gold_text")))
      gold->setString(std::to_string(member->getRedEnvelopeGold()));
  }
}

void RedEnvelopeOpenAmin::playTimelineOfFrame(int first, int last) {
  if (!resourceNode_) return;
  // The old timeline is stopped before the new one replaces it, otherwise both would move the same
  // nodes and send events.
  if (timeline_) resourceNode_->stopAction(timeline_);
  timeline_ = pf::LayoutReader::createTimeline(layoutFile_);
  if (!timeline_) return;
  // The end event's callback usually removes this node while the timeline still steps.
  const std::weak_ptr<pf::Node> self = shared_from_this();
  // The callback is set before the timeline runs, so events of its first frames are heard too. The
  // cast is valid because the weak pointer was made from this very object.
  timeline_->setFrameEventCallFunc([self](const std::string& event, int) {
    if (const auto node = self.lock()) static_cast<RedEnvelopeOpenAmin&>(*node).onFrameEvent(event);
  });
  resourceNode_->runAction(timeline_);
  timeline_->gotoFrameAndPlay(first, last, false);
}

// Other event names, kFlyGoldEvent among them, are ignored.
void RedEnvelopeOpenAmin::onFrameEvent(const std::string& event) {
  if (event == kTouchOpenEvent) becomeTouchable();
  else if (event == kEndEvent) finish();
}

void RedEnvelopeOpenAmin::becomeTouchable() {
  // A second touch event would start another glow and another count-down, so it is dropped here.
  if (state_ != State::Shown) return;
  state_ = State::Touchable;
  // The turn takes no time itself: the glow jumps 15.5 degrees every 0.1 s, which makes a full
  // turn in about 2.3 s.
  if (auto glow = findPart("grow_node"))
    glow->runAction(pf::RepeatForever::create(pf::Sequence::create({pf::DelayTime::create(kGlowInterval), pf::RotateBy::create(0, kGlowStep)})));
  if (touchImage_) touchImage_->setTouchEnabled(true);
  // The count-down needs its text; without one the envelope waits for a touch.
  if (!timeText_) return;
  countDown_ = kCountDown;
  timeText_->setString(std::to_string(countDown_));
  std::weak_ptr<RedEnvelopeOpenAmin> self = std::static_pointer_cast<RedEnvelopeOpenAmin>(shared_from_this());
  countDownAction_ = pf::RepeatForever::create(pf::Sequence::create({pf::DelayTime::create(1), pf::CallFunc::create([self] {
                                                                       if (auto opening = self.lock()) opening->tick();
                                                                     })}));
  runAction(countDownAction_);
}

// The first tick comes after one second and shows 9, the tenth shows 0 and opens the envelope by
// the same path as a touch.
void RedEnvelopeOpenAmin::tick() {
  countDown_ = std::max(0, countDown_ - 1);
  if (timeText_) timeText_->setString(std::to_string(countDown_));
  if (countDown_ == 0) touchOpen(pf::TouchEventType::Began);
}

void RedEnvelopeOpenAmin::touchOpen(pf::TouchEventType type) {
  if (type != pf::TouchEventType::Began || state_ != State::Touchable) return;
  // The state changes before anything else runs, so a touch and the last tick cannot both open the
  // envelope.
  state_ = State::Opened;
  playSound(kOpenSound);
  // Without this stop the timer would go on changing the number on the opened envelope.
  if (countDownAction_) {
    stopAction(countDownAction_);
    countDownAction_.reset();
  }
  if (touchImage_) touchImage_->setTouchEnabled(false);
  playTimelineOfFrame(kOpenFrames[0], kOpenFrames[1]);
  dropCoins();
  auto arena = gMgr().getGameArenaManager();
  // The state check at the top lets this report go out at most once per opening. It is left out
  // when either manager is absent.
  if (auto* st = gVKSTMgr(); st && arena) st->stArenaReceiveBonus(arena->getWinGroupRedEnvelopeInfo(), pf::TableReader::field(VKData(), kUid));
}

// The closing waits for the coins' callback and not for the end of the opening frames, so changing
// the coin times also changes how long the reward stays in view.
void RedEnvelopeOpenAmin::dropCoins() {
  const pf::Size size = getContentSize();
  std::weak_ptr<RedEnvelopeOpenAmin> self = std::static_pointer_cast<RedEnvelopeOpenAmin>(shared_from_this());
  auto coins = std::make_shared<GoldDropAnimateNode>(
      pf::Table{{"size", {{"width", size.width}, {"height", size.height}}},
                {"count", kCoins},
                {"minTotalTime", kCoinMinTime},
                {"maxTotalTime", kCoinMaxTime},
                {"shuaijian", kCoinRebound}},
      [self](GoldDropAnimateNode&) {
        auto opening = self.lock();
        // If the opening has ended meanwhile, the closing frames must not start again.
        if (!opening || opening->state_ != State::Opened) return;
        opening->state_ = State::Closing;
        opening->playTimelineOfFrame(kCloseFrames[0], kCloseFrames[1]);
      });
  addChild(coins, 5);
}

void RedEnvelopeOpenAmin::finish() {
  if (state_ == State::Ended) return;
  // Ended is set before the callback, so a call that comes back here from inside it returns at
  // once. stopAllActions covers what runs on this node, such as the count-down; the timeline runs
  // on resourceNode_.
  state_ = State::Ended;
  stopAllActions();
  if (!endCallback_) return;
  const auto keep = shared_from_this();  // the callback usually removes the opening
  endCallback_();
}

}  // namespace mj
