/*
 * Adds a once-a-second countdown to the diamond button, along with its own sparkle path. The
 * remaining seconds are stored first, then start shows the label and schedules tick, which lowers
 * the count until it falls below zero, stops the timer and fires the callback. The timer's active
 * state doubles as the running flag.
 */
#include "ui/views/public/HeartButtonNode.h"

#include <cstdio>

#include "services/configs/ImageResConfig.h"
#include "services/utils/MarkupFunctions.h"
#include "platform/engine/ActionInterval.h"

namespace mj {

HeartButtonNode::HeartButtonNode() : DiamondButtonNode(Look{ImageResConfig::ICON_MIDDLE_HEART_PNG, 1}) {
  countdownLabel_ = RichLabel::create(pf::Table{{"fontSize", 24}});
  countdownLabel_->setAnchorPoint(pf::Vec2(0.5f, 1));
  countdownLabel_->setVisible(false);
  countdownLabel_->setString(countdownText(0));
  addChild(countdownLabel_, 6);
  // A virtual call made while the base is under construction would not reach this class's
  // override, so the label gets its first place here.
  updatePosition();
}

void HeartButtonNode::updatePosition() {
  DiamondButtonNode::updatePosition();
  // Centred under the bar, its top at the bar's lower edge, whatever width the count gives the
  // button: a label of this size whose bottom lay 30 points below the centre line would cover the
  // bar's lower half.
  if (countdownLabel_) countdownLabel_->setPosition(getContentSize().width / 2, kCountdownTop);
}

// Hours are not wrapped into days: 3725 gives 01:02:05, and 360000 gives 100:00:00.
std::string HeartButtonNode::countdownText(long long seconds) {
  const long long hours = seconds / 3600;
  const long long minutes = (seconds - 3600 * hours) / 60;
  char text[64];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", hours, minutes, seconds - 3600 * hours - 60 * minutes);
  return getColorText(kCountdownColor, text);
}

void HeartButtonNode::start() {
  if (tick_.isActive()) return;
  countdownLabel_->setVisible(true);
  tick_ = scheduleTimer([this](float) { tick(); }, 1);
  // The first tick comes at once: a start with 3 shows 2, then 1 and 0, and the fourth tick fires
  // the callback 3 seconds in.
  tick();
}

void HeartButtonNode::stop() {
  countdownLabel_->setVisible(false);
  tick_.cancel();
}

void HeartButtonNode::tick() {
  --remainTime_;
  if (remainTime_ < 0) {
    stop();
    // The timer is stopped and the count reset before the callback, so a callback that sets a new
    // time and calls start is neither turned away nor overwritten.
    remainTime_ = 0;
    if (callback_) callback_();
    return;
  }
  countdownLabel_->setString(countdownText(remainTime_));
}

void HeartButtonNode::onExit() {
  // Unlike stop, this leaves the label's visibility as it was.
  tick_.cancel();
  DiamondButtonNode::onExit();
}

void HeartButtonNode::playGrowAnim() {
  const pf::Vec2 p1(-2, 22), p2(17, 22), p3(28, 12), p4(-12, -2), p5(-2, -20);
  const Sparkle sparkle =
      addSparkle("res/image/icon/icon_gold_grow.png", p1, "res/image/icon/icon_gold_grow2.png", p3);
  runSparkle(sparkle, flashTwice(p1, p2), [p3, p4, p5] {
    return Steps{grow(0.8f, 0.2f), pf::DelayTime::create(0.1f), fadeAway(0.2f), pf::MoveTo::create(0, p4),
                 grow(0.8f, 0.2f), pf::DelayTime::create(0.1f), fadeAway(0.2f), pf::MoveTo::create(0, p5),
                 grow(1.2f, 0.2f), spin(),                      fadeAway(0.2f), pf::MoveTo::create(0, p3)};
  });
}

}  // namespace mj
