/*
 * Drives the named nodes of a loading layout: it looks them up once, starts the timers for the
 * hand and the bar, and then moves the bar frame by frame. setProgress sets a target and a speed,
 * step advances towards it, and updateProgress draws the result. Nodes that the layout lacks stay
 * null and are skipped.
 */
#include "ui/views/login/LoadingBackgroundMediator.h"

#include <algorithm>
#include <cmath>

#include "services/ManagerRegistry.h"
#include "ui/uikit/extensions/DisplayHelpers.h"
#include "services/models/tip/TipManager.h"
#include "ui/uikit/KitAtlas.h"
#include "services/utils/AppMiddleManager.h"
#include "platform/engine/ActionInterval.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Director.h"
#include "platform/ui/Text.h"

namespace mj {

namespace {

std::string versionLine() {
  std::string line = LoadingBackgroundMediator::kVersionFormat;
  // Each replace takes the first "%s" left, so the app version fills the first and the resource
  // version the second: "1.2" and 34 give "版本号:1.2 资源号:34". The format must hold two of them, as
  // replace throws when find has no match.
  line.replace(line.find("%s"), 2, gAppMiddleMgr().device_getVersion());
  line.replace(line.find("%s"), 2, std::to_string(gAppMiddleMgr().getResVersion()));
  return line;
}

void setText(const pf::NodePtr& node, const std::string& text) {
  // A null node or one that is not a pf::Text fails the cast and is left alone.
  if (auto* label = dynamic_cast<pf::Text*>(node.get())) label->setString(text);
}

}  // namespace

LoadingBackgroundMediator::LoadingBackgroundMediator(const pf::NodePtr& component) : views::Mediator(component) {
  if (!component) return;
  logo_ = findViewByName("Sprite_logo");
  hand_ = findViewByName("Sprite_hand");
  const pf::NodePtr tipsAnchor = findViewByName("Node_tipsCenterBottom");
  versionText_ = findViewByName("Text_version");
  progressPanel_ = findViewByName("Panel_progress");
  progressImage_ = findViewByName("Image_progress");
  pointNode_ = findViewByName("Node_point");
  pointText_ = findViewByName("Text_progress_point");

  if (logo_ && pf::Director::getInstance().getVisibleSize().height < kSmallScreenHeight) {
    logo_->setScale(kSmallScreenLogoScale);
  }
  // The hand starts on the next frame, once the screen's controller can load its atlas.
  std::weak_ptr<int> alive = alive_;
  if (hand_) {
    hand_->scheduleOnce([this, alive] {
      // The timer belongs to the node, which may outlive this mediator. The weak pointer expires
      // with alive_, so `this` is touched only while the mediator exists.
      if (!alive.expired()) startHandAnimation();
    }, 0);
  }
  setText(versionText_, versionLine());
  if (tipsAnchor) {
    tips_ = std::make_shared<TipsLabelNode>(gMgr().getTipManager()->getAllTipString());
    tipsAnchor->addChild(tips_);
  }
  if (progressPanel_) {
    progressPanel_->setVisible(false);
    // Runs on each frame even before a target is set; step returns at once while there is nothing
    // to move.
    progressPanel_->schedule([this, alive](float dt) {
      if (!alive.expired()) step(dt);
    }, 0);
  }
  if (progressImage_) {
    // The layout's size is kept as the 100 per cent mark, since updateProgress resizes the image
    // itself.
    fullWidth_ = progressImage_->getContentSize().width;
    fullHeight_ = progressImage_->getContentSize().height;
  }
}

void LoadingBackgroundMediator::startHandAnimation() {
  // The atlas is loaded before the animation is built from its frames. Ten frames of 0.15 s make a
  // loop of 1.5 s.
  KitAtlas::addPlist(kHandAtlas);
  pf::AnimationPtr animation =
      DisplayHelpers::addAnimationCache(kHandAnimation, "_%02d", 1, kHandFrames, kHandFrameTime, false);
  if (hand_ && animation) hand_->runAction(pf::RepeatForever::create(pf::Animate::create(animation)));
}

void LoadingBackgroundMediator::setProgress(float percent, float seconds) {
  const float target = std::clamp(percent, 0.0f, 100.0f);
  maxProgress_ = target;
  // Covers a target at or below the shown value, and keeps a time of 0 out of the division below.
  if (target - currentProgress_ <= 0 || seconds <= 0) {
    updateProgress(target);
    return;
  }
  // Going from 20 to 80 in 3 s gives 20 per cent a second, so a frame of 0.5 s adds 10.
  progressSpeed_ = (target - currentProgress_) / seconds;
}

void LoadingBackgroundMediator::step(float dt) {
  if (maxProgress_ <= currentProgress_) return;
  // The minimum stops a long frame from overshooting: 79 plus a step of 2 ends at a target of 80.
  updateProgress(std::min(currentProgress_ + progressSpeed_ * dt, maxProgress_));
}

void LoadingBackgroundMediator::updateProgress(float percent) {
  // A full width of 400 at 25 per cent gives 100; the point node moves to that same x, the bar's
  // right end.
  const float width = fullWidth_ * percent / 100;
  if (progressImage_) progressImage_->setContentSize(pf::Size(width, fullHeight_));
  if (pointNode_) pointNode_->setPositionX(width);
  // Rounded down, so 99.9 still reads 99 and 100 appears only when the bar is full.
  setText(pointText_, std::to_string(static_cast<int>(std::floor(percent))));
  currentProgress_ = percent;
  if (progressPanel_) progressPanel_->setVisible(true);
}

}  // namespace mj
