/*
 * Draws the rank-match panel at the table and switches it between three states: an invitation, a
 * countdown to the start, and the player's standing. resetData picks the state from the seat data,
 * the hall id and the clock, and keeps the data so that the panel can lay itself out again when
 * the countdown runs out. The front face holds the two text lines, and the back face unfolds in
 * its place during the invitation. Repeating effects are guarded by flags or tags, so resetData
 * may be called at any time without stacking them.
 */
#include "ui/views/game/table/GameRankmatchInfoNode.h"

#include <algorithm>

#include "ui/uikit/extensions/DisplayHelpers.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/uikit/RichLabel.h"
#include "ui/uikit/ViewRegistry.h"
#include "services/utils/TimeFunctions.h"
#include "services/utils/VKTime.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/render/Scale9Sprite.h"
#include "platform/base/TableReader.h"

namespace mj {

namespace {

constexpr const char* kPanelAtlas = "res/texture/table_public.plist";
constexpr const char* kHitAtlas = "res/anims/anims_yhf_jfpm_yuandi.plist";
constexpr const char* kFrameImage = "#table_rankmatch_frame.png";
constexpr const char* kDividerImage = "#table_rankmatch_line.png";
constexpr const char* kEffectImage = "#anims_yhf_jfpm_yuandi01.png";
constexpr const char* kBubbleImage = "#table_rankmatch_frame.png";
// The two lines of a face stand this far above and below its centre, so 32 apart.
constexpr float kLineOffset = 16;
constexpr float kBubbleFontSize = 18;
constexpr float kBubblePadding = 30;
constexpr float kBubbleHeight = 48;
// The countdown and the flip both run on the panel itself; different tags let one be stopped
// without the other.
constexpr int kCountdownTag = 7201;
constexpr int kFlipTag = 7202;
constexpr std::uint8_t kBreathOpacity = 76;  // 30 % of full
// One breath lasts 1.3 + 1 + 0.7 = 3 seconds.
constexpr float kBreathRest = 1.3f;
constexpr float kBreathOut = 1;
constexpr float kBreathIn = 0.7f;
// The flip times depend on each other. The front stays folded while the back opens, shows and
// folds: 0.4 + 3.4 + 0.4 = 4.2. The front's whole run is 0.4 + 4.2 + 0.4 = 5 seconds, which fits
// inside the tail; change one value and the others must follow.
constexpr float kFlipLead = 5;
constexpr float kFlipTail = 25;
constexpr float kFoldTime = 0.4f;
constexpr float kFrontFolded = 4.2f;
constexpr float kBackShown = 3.4f;
constexpr float kHitFrameTime = 7.0f / 48;

// The text goes into the markup as it is, so callers pass numbers, fixed words or text that is
// already escaped.
std::string highlight(const std::string& text) { return "<div fontcolor=#fffc00>" + text + "</div>"; }

std::shared_ptr<RichLabel> newLine(float y) {
  auto label = RichLabel::create(pf::Table{{"fontSize", GameRankmatchInfoNode::kFontSize}});
  label->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  label->setPosition(0, y);
  // Lets the fading of the parent group reach the text.
  label->setCascadeOpacityEnabled(true);
  return label;
}

void fitLine(RichLabel& label) {
  const float width = label.getContentSize().width;
  // Only shrinks: a line twice as wide as kLineWidth gets scale 0.5, a shorter one keeps 1. An
  // empty line has width 0 and must not be divided by.
  label.setScale(width > 0 ? std::min(1.0f, GameRankmatchInfoNode::kLineWidth / width) : 1.0f);
}

}  // namespace

GameRankmatchInfoNode::GameRankmatchInfoNode() {
  // The atlases are loaded before the sprites below are created from their "#" image names.
  KitAtlas::addPlist(kPanelAtlas);
  KitAtlas::addPlist(kHitAtlas);
  setContentSize(pf::Size(kWidth, kHeight));
  setOnScale(kPressScale);
  const pf::Vec2 centre(kWidth / 2, kHeight / 2);

  // Only the single pixel at (20, 20) stretches, so the corners keep their shape at any size.
  auto frame = pf::Scale9Sprite::create(kFrameImage, pf::Rect(20, 20, 1, 1));
  frame->setPreferredSize(pf::Size(kFrameWidth, kFrameHeight));
  frame->setPosition(centre);
  addChild(frame);

  frontFace_ = pf::Node::create();
  frontFace_->setPosition(centre);
  frontFace_->setCascadeOpacityEnabled(true);
  addChild(frontFace_, 1);
  auto divider = pf::Sprite::create(kDividerImage);
  frontFace_->addChild(divider);
  // The text lines have a group of their own, so the breath fades them but not the divider or the
  // countdown.
  lineGroup_ = pf::Node::create();
  lineGroup_->setCascadeOpacityEnabled(true);
  frontFace_->addChild(lineGroup_);
  topLabel_ = newLine(kLineOffset);
  bottomLabel_ = newLine(-kLineOffset);
  lineGroup_->addChild(topLabel_);
  lineGroup_->addChild(bottomLabel_);
  countdownLabel_ = pf::Label::createWithSystemFont("", "", kFontSize);
  // Takes the same place as the top line; tickRemainTime shows one and hides the other.
  countdownLabel_->setPosition(0, kLineOffset);
  countdownLabel_->setVisible(false);
  frontFace_->addChild(countdownLabel_);

  backFace_ = pf::Node::create();
  backFace_->setPosition(centre);
  // Folded to zero width, so the back is invisible until a flip opens it. showInvitation sets both
  // of its texts before it starts the flip.
  backFace_->setScaleX(0);
  addChild(backFace_, 1);
  backTopLabel_ = pf::Label::createWithSystemFont("今日奖池", "", kFontSize);
  backTopLabel_->setPosition(0, kLineOffset);
  backFace_->addChild(backTopLabel_);
  backBottomLabel_ = pf::Label::createWithSystemFont("10000元", "", kFontSize);
  backBottomLabel_->setTextColor(pf::Color4B{255, 252, 0, 255});
  backBottomLabel_->setPosition(0, -kLineOffset);
  backFace_->addChild(backBottomLabel_);

  effect_ = pf::Sprite::create(kEffectImage);
  effect_->setBlendMode(pf::BlendMode::Additive);
  // Kept transparent until playAnim.
  effect_->setOpacity(0);
  effect_->setPosition(centre);
  addChild(effect_, 2);

  auto bubble = pf::Scale9Sprite::create(kBubbleImage, pf::Rect(20, 20, 1, 1));
  auto bubbleText = pf::Label::createWithSystemFont(kTipText, "", kBubbleFontSize);
  // The bubble follows the width of its text with 15 to spare on each side: a text 200 wide gives
  // 230.
  const float bubbleWidth = bubbleText->getContentSize().width + kBubblePadding;
  bubble->setPreferredSize(pf::Size(bubbleWidth, kBubbleHeight));
  bubbleText->setPosition(bubbleWidth / 2, kBubbleHeight / 2);
  bubble->addChild(bubbleText);
  // Hangs by its top-left corner from the panel's origin, so it lies below the panel.
  bubble->setAnchorPoint(pf::Vec2(0, 1));
  bubble->setPosition(0, 0);
  bubble->setVisible(false);
  addChild(bubble, 3);
  tipBubble_ = bubble;
}

void GameRankmatchInfoNode::registerView() {
  // Must run before the view is asked for by name, as the online overlay does when it builds its
  // panel.
  ViewRegistry::registerView(kViewName, [](const ViewRegistry::Args&) -> pf::NodePtr {
    return std::make_shared<GameRankmatchInfoNode>();
  });
}

std::string GameRankmatchInfoNode::remainTimeText(std::int64_t remain) {
  return std::string("剩余") + getRemainTime(remain, 0);
}

std::string GameRankmatchInfoNode::formatValue(const std::string& format, std::int64_t value) {
  // The format comes from the server: it is outside text, never a printf format.
  const std::string score = highlight(std::to_string(value));
  // Only the first "%s" is replaced: "%s pts" with 120 gives a highlighted 120 followed by " pts".
  // A format without it is shown alone, without the value.
  const auto at = format.find("%s");
  if (at == std::string::npos) return RichLabel::escape(format);
  return RichLabel::escape(format.substr(0, at)) + score + RichLabel::escape(format.substr(at + 2));
}

void GameRankmatchInfoNode::resetData(const pf::Table& data) {
  // Kept for stopShowRemainTime, which lays the panel out again from it. Data that is no object
  // leaves the display as it was.
  data_ = data;
  if (!data_.is_object()) return;
  const bool hasStart = data_.contains("startTimestamp") && data_["startTimestamp"].is_number();
  bool inHall = false;
  if (data_.contains("signupHallIds") && data_["signupHallIds"].is_array()) {
    for (const auto& id : data_["signupHallIds"])
      if (id.is_number() && id.get<int>() == hallId_) inHall = true;
  }
  // The player counts as signed up only with a start time and with this hall among the sign-up
  // halls; a sign-up for another hall still shows the invitation.
  if (!hasStart || !inHall) {
    stopShowRemainTime();
    isSignUp_ = false;
    state_ = State::kInvitation;
    showInvitation();
    return;
  }
  isSignUp_ = true;
  // The breath and the flip belong to the invitation, so both signed-up states end them.
  stopBreath();
  stopFlip();
  const std::int64_t start = data_["startTimestamp"].get<std::int64_t>();
  // The start moment itself already belongs to the ranking: with a start of 1000, 999 waits and
  // 1000 ranks.
  if (VKTime::GetCurrentTime() < start) {
    state_ = State::kWaiting;
    showStartRemainTime(start);
    return;
  }
  stopShowRemainTime();
  state_ = State::kRanking;
  showRank(pf::TableReader::fieldOr(data_, "rank", std::int64_t{0}),
           pf::TableReader::fieldOr(data_, "value", std::int64_t{0}),
           pf::TableReader::fieldOr(data_, "previousRank", std::int64_t{0}),
           pf::TableReader::fieldOr(data_, "previousValue", std::int64_t{0}),
           pf::TableReader::fieldOr(data_, "valueFormat", ""));
}

void GameRankmatchInfoNode::showInvitation() {
  // The match name is outside text and is escaped before it goes into the markup.
  setLines("打牌" + highlight(RichLabel::escape(pf::TableReader::fieldOr(data_, "matchName", ""))),
           "点击" + highlight("报名"));
  startBreath();
  // The back is shown only when both of its lines were delivered; otherwise the panel stays on its
  // front.
  if (pf::TableReader::fieldAs<std::string>(data_, "tableBehindTop").has_value() &&
      pf::TableReader::fieldAs<std::string>(data_, "tableBehindBottom").has_value()) {
    backTopLabel_->setString(data_["tableBehindTop"].get<std::string>());
    backBottomLabel_->setString(data_["tableBehindBottom"].get<std::string>());
    startFlip();
  } else {
    stopFlip();
  }
}

void GameRankmatchInfoNode::showRank(std::int64_t rank, std::int64_t value, std::int64_t previousRank,
                                     std::int64_t previousValue, const std::string& valueFormat) {
  const std::string score = formatValue(valueFormat, value);
  // The first place has nobody above it, so the top line is the fixed crown line and the previous
  // rank is ignored.
  if (rank == 1) {
    setLines(kCrownLine, "我:第" + highlight("1") + "名/" + score);
    return;
  }
  // A rank of 0 means not listed, and a previous rank of 0 puts kNobody on top. Rank 5 with
  // previous rank 4 shows place 4 with its value above and the player's place 5 below.
  const std::string bottom =
      rank == 0 ? "我:未上榜/" + score : "我:第" + highlight(std::to_string(rank)) + "名/" + score;
  const std::string top = previousRank == 0 ? std::string(kNobody)
                                            : "第" + highlight(std::to_string(previousRank)) + "名/" +
                                                  formatValue(valueFormat, previousValue);
  setLines(top, bottom);
}

void GameRankmatchInfoNode::setLines(const std::string& top, const std::string& bottom) {
  topLabel_->setString(top);
  bottomLabel_->setString(bottom);
  // Fitted after the text is set, because the scale depends on the new width.
  fitLine(*topLabel_);
  fitLine(*bottomLabel_);
}

void GameRankmatchInfoNode::showStartRemainTime(std::int64_t startTime) {
  // The top line is set although the countdown covers it; it shows until the first tick.
  setLines(kNobody, kWaitingText);
  startShowTimestamp_ = VKTime::GetCurrentTime();
  endShowTimestamp_ = startTime;
  endTimestamp_ = startTime;
  // A reset while waiting starts over, so the old countdown goes first and only one ticks.
  stopActionByTag(kCountdownTag);
  counting_ = true;
  // The call stands before the delay, so the time appears without waiting a second.
  auto tick = pf::RepeatForever::create(
      pf::Sequence::create({pf::CallFunc::create([this] { tickRemainTime(); }), pf::DelayTime::create(1)}));
  tick->setTag(kCountdownTag);
  runAction(tick);
}

void GameRankmatchInfoNode::tickRemainTime() {
  const std::int64_t now = VKTime::GetCurrentTime();
  // At the end moment the text still shows a remainder of 0; a tick after it stops the countdown.
  // With an end of 1000, 999 shows 1, 1000 shows 0, and 1001 goes on to the ranking.
  if (now > endShowTimestamp_) {
    stopShowRemainTime();
  } else if (now >= startShowTimestamp_) {
    countdownLabel_->setString(remainTimeText(endTimestamp_ - now));
    countdownLabel_->setVisible(true);
    // The hidden top line also tells stopShowRemainTime that the countdown was on display.
    topLabel_->setVisible(false);
  } else {
    topLabel_->setVisible(true);
    countdownLabel_->setVisible(false);
  }
}

void GameRankmatchInfoNode::stopShowRemainTime() {
  // A countdown that has not ticked yet stops too, so it never covers the lines laid out next.
  if (!counting_) return;
  stopActionByTag(kCountdownTag);
  // Cleared before resetData runs below: resetData calls this method again, and the cleared flag
  // makes that inner call return at once.
  counting_ = false;
  const bool covered = !topLabel_->isVisible();
  topLabel_->setVisible(true);
  countdownLabel_->setVisible(false);
  if (covered) resetData(data_);
}

void GameRankmatchInfoNode::startBreath() {
  // Repeated invitations keep the running breath instead of adding a second one.
  if (startBreathAnimation_) return;
  startBreathAnimation_ = true;
  lineGroup_->runAction(pf::RepeatForever::create(
      pf::Sequence::create({pf::DelayTime::create(kBreathRest), pf::FadeTo::create(kBreathOut, kBreathOpacity),
                            pf::FadeTo::create(kBreathIn, 255)})));
}

void GameRankmatchInfoNode::stopBreath() {
  startBreathAnimation_ = false;
  lineGroup_->stopAllActions();
  // The breath may be stopped in mid-fade, so full opacity is restored.
  lineGroup_->setOpacity(255);
}

void GameRankmatchInfoNode::startFlip() {
  if (startShowToayAwardTick_) return;
  startShowToayAwardTick_ = true;
  auto cycle = pf::RepeatForever::create(pf::Sequence::create(
      {pf::DelayTime::create(kFlipLead), pf::CallFunc::create([this] {
         // Both faces start together: the front narrows to zero, then the back widens from zero,
         // which looks like a turning card. On the way back, the back folds by 4.6 seconds, just
         // as the front begins to open.
         frontFace_->runAction(pf::Sequence::create({pf::ScaleTo::create(kFoldTime, 0, 1),
                                                     pf::DelayTime::create(kFrontFolded),
                                                     pf::ScaleTo::create(kFoldTime, 1, 1)}));
         backFace_->runAction(pf::Sequence::create(
             {pf::DelayTime::create(kFoldTime), pf::ScaleTo::create(kFoldTime, 1, 1),
              pf::DelayTime::create(kBackShown), pf::ScaleTo::create(kFoldTime, 0, 1)}));
       }),
       pf::DelayTime::create(kFlipTail)}));
  cycle->setTag(kFlipTag);
  runAction(cycle);
}

void GameRankmatchInfoNode::stopFlip() {
  startShowToayAwardTick_ = false;
  // Stops only the cycle. A turn already under way runs to its end and leaves the front open. A
  // restarted cycle waits kFlipLead, as long as a whole turn, so two turns do not overlap.
  stopActionByTag(kFlipTag);
}

void GameRankmatchInfoNode::playAnim(std::function<void()> done) {
  auto animation = DisplayHelpers::addAnimationCache("anims_yhf_jfpm_yuandi", "%02d", 1, 3, kHitFrameTime, false);
  // A second call cuts off a run still playing, and that run's done is then not called.
  effect_->stopAllActions();
  // The previous run ended with Hide, so the sprite must be made visible again.
  effect_->setVisible(true);
  effect_->setOpacity(255);
  effect_->runAction(pf::Sequence::create({pf::Animate::create(animation), pf::Hide::create(),
                                           pf::CallFunc::create([done = std::move(done)] {
                                             if (done) done();
                                           })}));
}

void GameRankmatchInfoNode::showTip() {
  // The hint is for players signed up in this hall; during the invitation the call does nothing.
  if (isSignUp_) tipBubble_->setVisible(true);
}

void GameRankmatchInfoNode::hideTip() {
  if (isSignUp_) tipBubble_->setVisible(false);
}

}  // namespace mj
