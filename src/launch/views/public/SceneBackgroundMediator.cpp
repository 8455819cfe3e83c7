/*
 * Sets up the scene's parts once in the constructor, then passes tips on and runs the progress
 * bar. setProgress sets a target and a speed, a timer calls step each frame to move the current
 * progress towards it, and showProgress turns that progress into a width, a marker position and a
 * number. A view that is not found by its name is skipped.
 */
#include "launch/views/public/SceneBackgroundMediator.h"

#include <algorithm>
#include <cmath>

#include "launch/LaunchMgr.h"
#include "launch/configs/LaunchStrings.h"
#include "launch/extensions/LaunchDisplay.h"
#include "launch/utils/LaunchAppMiddleManager.h"
#include "launch/views/public/TipsLabelNode.h"
#include "platform/engine/ActionInterval.h"
#include "platform/engine/Director.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/ui/Text.h"

namespace mj::launch {

SceneBackgroundMediator::SceneBackgroundMediator(const pf::NodePtr& component) : Mediator(component) {
  if (pf::NodePtr logo = findViewByName("Sprite_logo")) {
    if (pf::Director::getInstance().getVisibleSize().height < kSmallLogoHeight) logo->setScale(0.7f);
  }
  playHand();
  if (auto version = std::dynamic_pointer_cast<pf::Text>(findViewByName("Text_version"))) {
    auto& bridge = gLaunchMgr().getAppMiddleManager();
    version->setString(LaunchStrings::format("StrVersionFormat", bridge.device_getVersion(),
                                             std::to_string(bridge.getResVersion())));
  }
  if (pf::NodePtr anchor = findViewByName("Node_tipsCenterBottom")) {
    tips_ = TipsLabelNode::create();
    anchor->addChild(tips_);
  }
  // The full width is read here, before showProgress first resizes the fill; read later, it would
  // be the width of some part-way progress.
  if (pf::NodePtr fill = findViewByName("Image_progress")) {
    fullWidth_ = fill->getContentSize().width;
    fillHeight_ = fill->getContentSize().height;
  }
  if (pf::NodePtr bar = findViewByName("Panel_progress")) bar->setVisible(false);
  stepTimer_ = component->scheduleTimer([this](float dt) { step(dt); }, 0);
}

SceneBackgroundMediator::~SceneBackgroundMediator() = default;

// Without the hand's atlas the hand stays a still picture.
void SceneBackgroundMediator::playHand() {
  pf::NodePtr hand = findViewByName("Sprite_hand");
  if (!hand) return;
  pf::SpriteFrameCache::getInstance().addSpriteFramesWithFile(kAnimationPlist);
  if (pf::AnimationPtr animation = LaunchDisplay::addAnimationCache(kAnimationName, "_%02d", 1, 10, 0.15f)) {
    hand->runAction(pf::RepeatForever::create(pf::Animate::create(animation)));
  }
}

void SceneBackgroundMediator::showTip(const std::string& text) {
  if (tips_) tips_->showTip(text);
}

// From 20 to 80 in 3 s the speed is 20 a second, so a frame of 0.5 s adds 10. The jump branch can
// also take the bar backwards, and it keeps a zero time out of the division.
void SceneBackgroundMediator::setProgress(float percent, float seconds) {
  const float target = std::clamp(percent, 0.0f, 100.0f);
  maxProgress_ = target;
  if (target <= curProgress_ || seconds <= 0) {
    speed_ = 0;
    curProgress_ = target;
    showProgress(target);
    return;
  }
  speed_ = (target - curProgress_) / seconds;
}

// The cap stops a long frame from running past the target. speed_ keeps its value on arrival; the
// second test ends the motion.
void SceneBackgroundMediator::step(float dt) {
  if (speed_ <= 0 || curProgress_ >= maxProgress_) return;
  curProgress_ = std::min(maxProgress_, curProgress_ + speed_ * dt);
  showProgress(curProgress_);
}

// With a full width of 400, 25.9 gives a fill of 103.6 and the text 25. The bar is shown as well,
// so one hidden during a run comes back at the next step.
void SceneBackgroundMediator::showProgress(float percent) {
  pf::NodePtr fill = findViewByName("Image_progress");
  if (fill) fill->setContentSize(pf::Size(fullWidth_ * percent / 100, fillHeight_));
  if (pf::NodePtr point = findViewByName("Node_point"); point && fill) {
    point->setPositionX(fill->getPositionX() + fullWidth_ * percent / 100);
  }
  if (auto text = std::dynamic_pointer_cast<pf::Text>(findViewByName("Text_progress_point"))) {
    text->setString(std::to_string(static_cast<int>(std::floor(percent))));
  }
  showLoadingBar(true);
}

void SceneBackgroundMediator::showLoadingBar(bool show) {
  if (pf::NodePtr bar = findViewByName("Panel_progress")) bar->setVisible(show);
}

void SceneBackgroundMediator::onCleanup() {
  // The timer's callback holds `this`, so it is stopped before the base class cleans up.
  stepTimer_.cancel();
  Mediator::onCleanup();
}

}  // namespace mj::launch
