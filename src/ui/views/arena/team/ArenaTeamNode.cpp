/*
 * Builds the whole team panel once in the constructor; after that, updates only show, hide and
 * refill what is there. A team update stores the match start, then switches the status, then
 * refills the members. Entering the matching status starts a one-second tick on the counter label,
 * and leaving it stops the tick. The label's visibility doubles as the flag for a count in
 * progress, so showing, pausing and resuming all test it. Bus messages pause and resume the tick
 * between the end of the enter transition and the start of the exit.
 */
#include "ui/views/arena/team/ArenaTeamNode.h"

#include <cstdio>
#include <vector>

#include "services/configs/ButtonIdConfig.h"
#include "services/configs/EventConfig.h"
#include "services/configs/IdConfig.h"
#include "services/utils/MsgManager.h"
#include "services/utils/VKTime.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/views/arena/team/ArenaTeamRootTarget.h"
#include "platform/base/TableReader.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/engine/Animation.h"
#include "platform/files/FileUtils.h"
#include "platform/render/SpriteFrameCache.h"

namespace mj {
namespace {

// Places on the lobby: the node lies at the screen's lower left, the chat bar below the tips and
// the chat's line panel where the rule lines stand.
constexpr float kTitleY = 545;
// The members panel's lower rim stays above the matching counter, which stays above the button.
constexpr float kMembersY = 436;
constexpr float kButtonY = 244;
constexpr float kButtonWidth = 220;
constexpr float kCounterY = 304;
// Both tips may share one height because the idle tip shows only outside matching and the slow tip
// only during it.
constexpr float kSlowTipY = 188;
constexpr float kIdleTipY = 188;
constexpr float kInstructionX = 40;
// Height of the first rule line; each further line goes one gap lower, so the two stand at 150 and
// 122.
constexpr float kInstructionTop = 150;
constexpr float kInstructionGap = 28;
constexpr pf::Color4B kCounterColor{255, 40, 40, 255};
constexpr pf::Color4B kCounterGlow{255, 0, 0, 160};
constexpr pf::Color4B kTipColor{255, 235, 190, 255};

}  // namespace

ArenaTeamNode::ArenaTeamNode(const pf::Table& params) : NodeBase(params) {
  setContentSize(pf::Size(kWidth, kHeight));
  titleImage_ = pf::Sprite::create();
  titleImage_->setPosition(kWidth / 2, kTitleY);
  // The room's title sits on the members panel's upper rim, so it draws above the panel.
  addChild(titleImage_, 2);
  auto underGlow = pf::Sprite::create(kUnderGlowImage);
  underGlow->setBlendMode(pf::BlendMode::Additive);
  underGlow->setPosition(kWidth / 2, kMembersY);
  addChild(underGlow, 0);
  membersPanel_ = NodeBase::create<ArenaTeamMembersPanel>();
  membersPanel_->setPosition(kWidth / 2, kMembersY);
  addChild(membersPanel_, 1);
  addButtons();
  addMatchInfo();
  addInstructions();
  // Has to come last: it touches the buttons, the glow, the idle tip and the counter, which the
  // calls above create.
  switchMatchStatus(kArenaInit);
}

void ArenaTeamNode::addButtons() {
  // Turns a target method into a click listener. The target is looked up at each tap, not here, so
  // it may be set after construction; a tap without a fitting target is dropped.
  auto report = [this](void (ArenaTeamRootTarget::*callback)(ArenaTeamNode&, VKButton&)) {
    return [this, callback](VKButton& button, bool) {
      if (auto target = target_.as<ArenaTeamRootTarget>()) ((*target).*callback)(*this, button);
    };
  };
  // Without the button table (a client without its data) a plain button keeps the panel whole.
  matchButton_ = ButtonHelper::createButtonWithType(kNewYellowButton, kMatchTitle, kButtonWidth);
  if (!matchButton_) matchButton_ = std::make_shared<VKButton>();
  matchButton_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  matchButton_->setPosition(kWidth / 2, kButtonY);
  matchButton_->setClickedListener(report(&ArenaTeamRootTarget::arenaTeamNodeDidClickedMatch));
  addChild(matchButton_, 2);
  cancelButton_ = ButtonHelper::createButtonWithType(kNewGreenButton, kCancelTitle, kButtonWidth);
  if (!cancelButton_) cancelButton_ = std::make_shared<VKButton>();
  cancelButton_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  // Same spot as the match button; switchMatchStatus keeps exactly one of the two visible.
  cancelButton_->setPosition(kWidth / 2, kButtonY);
  cancelButton_->setClickedListener(report(&ArenaTeamRootTarget::arenaTeamNodeDidClickedCancelMatch));
  addChild(cancelButton_, 2);
  addMatchGlow();
}

// The glow plays over the match button only where its animation is shipped.
void ArenaTeamNode::addMatchGlow() {
  if (!pf::FileUtils::getInstance().isFileExist(kGlowPlist)) return;
  KitAtlas::addPlist(kGlowPlist);
  std::vector<pf::SpriteFramePtr> frames;
  // Frame names count from 1 with two digits, 01 to 09; nine frames of 0.08 s make a loop of 0.72
  // s.
  for (int i = 1; i <= kGlowFrames; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "anims_btn_grow_%02d.png", i);
    frames.push_back(pf::SpriteFrameCache::getInstance().getSpriteFrameOrPlaceholder(name));
  }
  matchGlow_ = pf::Sprite::createWithSpriteFrame(frames.front());
  matchGlow_->setName("anims_btn_grow");
  matchGlow_->setBlendMode(pf::BlendMode::Additive);
  // Copies the button's place, so the match button must be created and positioned before the glow
  // is added.
  matchGlow_->setPosition(matchButton_->getPosition());
  matchGlow_->runAction(pf::RepeatForever::create(pf::Animate::create(pf::Animation::create(frames, kGlowFrameTime))));
  addChild(matchGlow_, 3);
}

void ArenaTeamNode::addMatchInfo() {
  counterLabel_ = pf::Label::createWithSystemFont("", "", kCounterFontSize);
  counterLabel_->setTextColor(kCounterColor);
  counterLabel_->enableGlow(kCounterGlow);
  counterLabel_->setPosition(kWidth / 2, kCounterY);
  // Starts hidden, which tells showMatchInfo that no count is running yet.
  counterLabel_->setVisible(false);
  addChild(counterLabel_, 2);
  slowTipLabel_ = pf::Label::createWithSystemFont(kSlowTip, "", kTipFontSize);
  slowTipLabel_->setTextColor(kTipColor);
  slowTipLabel_->setPosition(kWidth / 2, kSlowTipY);
  slowTipLabel_->setVisible(false);
  addChild(slowTipLabel_, 2);
  idleTipLabel_ = RichLabel::create({{"fontSize", kIdleTipFontSize}});
  idleTipLabel_->getDefaults().fontColor = pf::Color3B(kTipColor.r, kTipColor.g, kTipColor.b);
  idleTipLabel_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  idleTipLabel_->setString(kIdleTip);
  idleTipLabel_->setPosition(kWidth / 2, kIdleTipY);
  addChild(idleTipLabel_, 2);
}

void ArenaTeamNode::addInstructions() {
  instructions_ = std::make_shared<pf::Node>();
  float y = kInstructionTop;
  for (const char* line : {kRuleLine1, kRuleLine2}) {
    auto label = pf::Label::createWithSystemFont(line, "", kInstructionFontSize);
    label->setAnchorPoint(pf::Vec2(0, 0.5f));
    label->setTextColor(kTipColor);
    label->setPosition(kInstructionX, y);
    instructions_->addChild(label);
    y -= kInstructionGap;
  }
  addChild(instructions_, 2);
}

void ArenaTeamNode::reloadView(const pf::Table& selectedRoomConfig, const ArenaTeamDataPtr& team) {
  const std::string title = pf::TableReader::fieldOr(selectedRoomConfig, "hallTitle", "");
  // A room without a title image keeps the picture shown before.
  if (!title.empty()) {
    titleImage_->setSpriteFrame(pf::SpriteFrameCache::getInstance().getSpriteFrameOrPlaceholder(title));
  }
  updateTeamStatusInfo(team);
}

void ArenaTeamNode::updateTeamStatusInfo(const ArenaTeamDataPtr& team) {
  if (!team) return;
  // The start time goes in before the status, because switching to matching may start the count at
  // once and reads it then. In the other order the first count would run from the previous value.
  setStartMacthTime(team->getMatchTime());
  switchMatchStatus(team->getStatus());
  updateTeamMember(&team->getMembersData());
}

void ArenaTeamNode::switchMatchStatus(int status) {
  // Any status other than matching gets the same idle look.
  const bool matching = status == kMatching;
  matchButton_->setVisible(!matching);
  // The glow is missing when its animation file is, hence the test.
  if (matchGlow_) matchGlow_->setVisible(!matching);
  cancelButton_->setVisible(matching);
  idleTipLabel_->setVisible(!matching);
  if (matching) showMatchInfo();
  else hideMatchInfo();
}

void ArenaTeamNode::updateTeamMember(const ArenaMemberDataArr* members) { membersPanel_->reloadView(members); }

void ArenaTeamNode::showInstructions() { instructions_->setVisible(true); }

void ArenaTeamNode::hideInstructions() { instructions_->setVisible(false); }

void ArenaTeamNode::showMatchInfo() {
  // A visible counter means a count is already on, so a repeated matching status does not restart
  // it. A new start time therefore takes effect only after the counter has been hidden and shown
  // again.
  if (counterLabel_->isVisible()) return;
  counterLabel_->setVisible(true);
  startMatchTick();
}

void ArenaTeamNode::hideMatchInfo() {
  // Hiding also clears the flag that showMatchInfo tests, so the next matching status begins a
  // fresh count.
  counterLabel_->setVisible(false);
  slowTipLabel_->setVisible(false);
  stopMatchTick();
}

void ArenaTeamNode::startMatchTick() {
  // Without this stop a second call would leave two repeating actions on the label, and the count
  // would rise by two each second.
  stopMatchTick();
  runCountFrom(startMatchTime_ > 0 ? startMatchTime_ : VKTime::GetCurrentTime());
}

void ArenaTeamNode::runCountFrom(std::int64_t start) {
  counterStart_ = start;
  // The first second reads as 1, not 0: with a start of 1000 and a current time of 1040 the
  // counter opens at 41.
  count_ = static_cast<int>(VKTime::GetCurrentTime() - start) + 1;
  // Shown at once, since the action below waits a second before its first call.
  showCount();
  counterLabel_->runAction(pf::RepeatForever::create(
      pf::Sequence::create({pf::DelayTime::create(1), pf::CallFunc::create([this] { showCount(); })})));
}

// Stops every action on the label, so any other animation put on it would end with the tick.
void ArenaTeamNode::stopMatchTick() { counterLabel_->stopAllActions(); }

void ArenaTeamNode::showCount() {
  char text[64];
  std::snprintf(text, sizeof text, kCounterFormat, count_);
  counterLabel_->setString(text);
  // Count 30 is reached 29 seconds after the start. A count that opens beyond it, such as 41,
  // brings up the tip immediately; the tip then stays until hideMatchInfo.
  if (count_ >= kSlowMatchSeconds) slowTipLabel_->setVisible(true);
  // Steps by one per tick without reading the clock, so after a pause the count has to be worked
  // out again from its start.
  ++count_;
}

void ArenaTeamNode::onEnterTransitionFinish() {
  NodeBase::onEnterTransitionFinish();
  // The handlers capture this node, so they must be removed before it goes away;
  // onExitTransitionStart does that.
  regMsg(this, [this](const std::string&, const BusPayload&) { pauseTick(); }, EVENT_PAUSE_ARENA_TICK);
  regMsg(this, [this](const std::string&, const BusPayload&) { resumeTick(); }, EVENT_RESUME_ARENA_TICK);
}

void ArenaTeamNode::onExitTransitionStart() {
  unregAllMsg(this);
  NodeBase::onExitTransitionStart();
}

// The counter keeps its start through the background, so the seconds away count as matching:
// taking the moment of going away as the new start would turn 40 s of matching and 10 s away into 11.
void ArenaTeamNode::pauseTick() {
  // The label stays visible while paused; that is how resumeTick knows there is a count to take up
  // again.
  if (counterLabel_->isVisible()) stopMatchTick();
}

void ArenaTeamNode::resumeTick() {
  if (!counterLabel_->isVisible()) return;
  // Covers a resume that comes without a pause before it, when the old tick is still running.
  stopMatchTick();
  // Uses the running count's own start rather than startMatchTime_, which may be 0; startMatchTick
  // would then begin again from the present moment.
  runCountFrom(counterStart_);
}

}  // namespace mj
