/*
 * Swallows the touches it takes and turns presses into click, long-click and release reports to
 * the target. Without long clicks a click is reported at touch-down and the release separately.
 * With them the click waits for the release, since ticking must first show whether the press is
 * long. Delays run as actions on this node, and their handles are kept so that a release, show or
 * hide can stop them.
 */
#include "ui/uikit/BlockLayer.h"

#include "services/utils/NodeHelpers.h"
#include "platform/base/PlatformLog.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/engine/Director.h"

namespace mj {

BlockLayer::BlockLayer(const pf::Table& params) : LayerBase(params) {
  touchListener_ = pf::EventListenerTouchOneByOne::create();
  touchListener_->setSwallowTouches(true);
  touchListener_->onTouchBegan = [this](const pf::Touch&) { return touchBegan(); };
  // Without a cancel handler a cancelled touch arrives here as ended.
  touchListener_->onTouchEnded = [this](const pf::Touch&) { touchEnded(); };
  pf::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(touchListener_, this);
}

BlockLayer& BlockLayer::color(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t opacity) {
  if (colorLayer_) return *this;
  // Takes the node's size at the time of this call.
  colorLayer_ = pf::LayerColor::create(pf::Color4B(r, g, b, opacity), getContentSize().width, getContentSize().height);
  addChild(colorLayer_, 0);
  return *this;
}

BlockLayer& BlockLayer::show(float fadeTime, std::uint8_t opacity, float delay) {
  if (colorLayer_) {
    colorLayer_->stopAllActions();
    // FadeTo starts from the current opacity, so a fade-in has to begin at 0.
    colorLayer_->setOpacity(fadeTime > 0 ? 0 : opacity);
    std::vector<pf::FiniteTimeActionPtr> steps;
    if (delay > 0) {
      colorLayer_->setVisible(false);
      steps.push_back(pf::DelayTime::create(delay));
      steps.push_back(pf::Show::create());
    } else {
      // An earlier delayed show may have been stopped while the colour layer was still invisible.
      colorLayer_->setVisible(true);
    }
    if (fadeTime > 0) steps.push_back(pf::FadeTo::create(fadeTime, opacity));
    if (!steps.empty()) colorLayer_->runAction(pf::Sequence::create(std::move(steps)));
  }
  stopShowingTimer();
  showing_ = fadeTime > 0;
  // Counted from now, not from the end of the delay.
  if (showing_) showingTimer_ = NodeHelpers::performWithDelay(*this, [this] {
    // The action has run out, so its handle is dropped and stopShowingTimer has nothing stale to
    // stop.
    showingTimer_.reset();
    showing_ = false;
  }, fadeTime);
  return *this;
}

// Fades only the colour layer. The node itself stays visible and goes on taking touches.
BlockLayer& BlockLayer::hide(float fadeTime) {
  stopShowingTimer();
  showing_ = false;
  if (!colorLayer_) return *this;
  colorLayer_->stopAllActions();
  if (fadeTime > 0) colorLayer_->runAction(pf::FadeTo::create(fadeTime, 0));
  else colorLayer_->setOpacity(0);
  return *this;
}

void BlockLayer::tick() {
  pf::platformLog(pf::LogLevel::Info, "BlockLayer:tick");
  ++tickTimes_;
  // The count goes up before the wait: touch-down makes it 1, then it is 2 at 0.2 s and 3 at 0.4
  // s, and the long press is recognised at 0.6 s.
  pendingTick_ = NodeHelpers::performWithDelay(*this, [this] { tickElapsed(); }, kTickInterval);
}

void BlockLayer::tickElapsed() {
  pendingTick_.reset();
  if (tickTimes_ != kLongClickTicks) {
    tick();
    return;
  }
  // Set even when the report below is held back by showing_, so that the release of this press is
  // not taken for a click.
  isLongClick_ = true;
  tickTimes_ = 0;
  if (showing_) return;
  if (auto target = target_.as<BlockLayerLongClickTarget>()) target->blockLayerDidLongClicked(*this);
}

bool BlockLayer::touchBegan() {
  // A hidden block layer, or one under a hidden parent, lets the touch pass.
  if (!NodeHelpers::isRealVisible(*this)) return false;
  // Returning true still claims the touch, so nothing underneath reacts although nothing is
  // reported here.
  if (showing_ || !target_.as<BlockLayerClickTarget>()) return true;
  if (isCanLongClick_) tick();
  else reportClicked();
  return true;
}

void BlockLayer::touchEnded() {
  // A press always ends its ticking, even one released during a fade-in, so no long press fires
  // after the finger has gone.
  const bool wasLongClick = isLongClick_;
  if (isCanLongClick_) {
    stopTicking();
    isLongClick_ = false;
  }
  if (showing_) return;
  // A short press reports a click in place of the touch end; after a long press the release goes
  // on to the touch-end report.
  if (isCanLongClick_ && !wasLongClick) {
    reportClicked();
    return;
  }
  if (auto target = target_.as<BlockLayerTouchEndTarget>()) target->blockLayerTouchEnd(*this);
}

void BlockLayer::stopTicking() {
  tickTimes_ = 0;
  // Without this the waiting tick would go on counting after the release.
  if (pendingTick_) stopAction(pendingTick_);
  pendingTick_.reset();
}

void BlockLayer::stopShowingTimer() {
  if (showingTimer_) stopAction(showingTimer_);
  showingTimer_.reset();
}

void BlockLayer::reportClicked() {
  if (auto target = target_.as<BlockLayerClickTarget>()) target->blockLayerDidClicked(*this);
}

}  // namespace mj
