/*
 * Forwards requests for the other root layers to the controller and drives the marquee strip from
 * screen entry to exit. The strip is optional: without one, entry schedules nothing and both
 * marquee calls do nothing.
 */
#include "ui/views/SceneRootLayer.h"

#include "services/ManagerRegistry.h"
#include "services/configs/CustomConfig.h"
#include "services/utils/NodeHelpers.h"
#include "services/models/marquee/MarqueeManager.h"
#include "services/models/user/UserManager.h"
#include "ui/uikit/MarqueeBox.h"
#include "ui/views/ProfileBarView.h"

namespace mj {
namespace {

// Set for the life of the application until the default marquee text has been queued.
bool& firstMarquee() {
  // A function-local static is made at first use and shared by every SceneRootLayer.
  static bool first = true;
  return first;
}

}  // namespace

SceneRootLayer::SceneRootLayer(const pf::Table& params) : LayerBase(params) {}

std::shared_ptr<AlertRootLayer> SceneRootLayer::getAlertRootLayer() const {
  auto owner = host();
  return owner ? owner->getAlertRootLayer() : nullptr;
}

std::shared_ptr<GuideRootLayer> SceneRootLayer::getGuideRootLayer() const {
  auto owner = host();
  return owner ? owner->getGuideRootLayer() : nullptr;
}

std::shared_ptr<LoadingRootLayer> SceneRootLayer::getLoadingRootLayer() const {
  auto owner = host();
  return owner ? owner->getLoadingRootLayer() : nullptr;
}

std::shared_ptr<ToastRootLayer> SceneRootLayer::getToastRootLayer() const {
  auto owner = host();
  return owner ? owner->getToastRootLayer() : nullptr;
}

void SceneRootLayer::reloadProfile() {
  // The cast gives null both for an unset node and for one that is no ProfileBarView, so neither
  // is touched.
  if (auto* bar = dynamic_cast<ProfileBarView*>(profileNode_.get()))
    bar->resetData(gMgr().getUserManager()->getUserData());
}

std::shared_ptr<MarqueeBox> SceneRootLayer::addMarqueeBox(float x, float y, int zOrder, const pf::Table& params) {
  marqueeBox_ = std::make_shared<MarqueeBox>(params);
  marqueeBox_->setPosition(x, y);
  addChild(marqueeBox_, zOrder);
  return marqueeBox_;
}

void SceneRootLayer::scrollShowMarquee() {
  // A strip that is already showing is left to run, so repeated events don't restart its text.
  if (marqueeBox_ && !marqueeBox_->isShowing()) marqueeBox_->showMessage();
}

void SceneRootLayer::clearShowMarquee() {
  if (!marqueeBox_) return;
  if (marqueeBox_->isShowing()) {
    marqueeBox_->clearShowContent();
  } else {
    marqueeBox_->showMessage();
  }
}

void SceneRootLayer::onEnterTransitionFinish() {
  LayerBase::onEnterTransitionFinish();
  if (!marqueeBox_) return;
  NodeHelpers::performWithDelay(*this, [this] { showMarqueeAfterEntry(); }, kMarqueeDelay);
}

// Queuing the default text raises the marquee event on which the controller starts the strip.
void SceneRootLayer::showMarqueeAfterEntry() {
  auto marquee = gMgr().getMarqueeManager();
  if (firstMarquee()) {
    // The flag lies outside the layer and is cleared before queuing, so the next screen takes the
    // other branch.
    firstMarquee() = false;
    marquee->addInfo(kDefaultMarquee);
    marquee->getMarqueeInfo();
  } else if (marquee->getMessageCount() > 0 && marqueeBox_) {
    marqueeBox_->showMessage();
  }
}

void SceneRootLayer::onExitTransitionStart() {
  // The scroll is stopped while the strip is still held; once the pointer is dropped, late marquee
  // events find nothing to start.
  if (marqueeBox_) marqueeBox_->stopScroll();
  marqueeBox_.reset();
  LayerBase::onExitTransitionStart();
}

void SceneRootLayer::resetFirstMarquee() { firstMarquee() = true; }

}  // namespace mj
