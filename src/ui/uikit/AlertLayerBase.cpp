/*
 * Runs a modal dialog from its pop-in to its removal. show starts the body's growth and the
 * shade's fade; hide reports the closing, reverses both and schedules the removal from the parent.
 * The back key and outside taps reach hide through close. The flags showing_ and hiding_ decide
 * which of these requests are accepted, and nothing here clears hiding_ once hide has set it.
 */
#include "ui/uikit/AlertLayerBase.h"

#include "services/utils/NodeHelpers.h"
#include "services/utils/VKTime.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/engine/Director.h"

namespace mj {

AlertLayerBase::AlertLayerBase(const pf::Table& params) : LayerBase(params), stTime_(VKTime::getDeviceTime()) {}

void AlertLayerBase::addBlockLayer(const std::optional<ConfigColor>& color) {
  const ConfigColor c = color.value_or(kAlertBgColor);
  blockLayer_ = LayerBase::create<BlockLayer>();
  // The shade's alpha is a real number; the colour layer keeps its whole part.
  blockLayer_->color(c.r, c.g, c.b, static_cast<std::uint8_t>(c.a));
  blockLayer_->setTarget(std::static_pointer_cast<AlertLayerBase>(shared_from_this()));
  addChild(blockLayer_, 0);
}

pf::NodePtr AlertLayerBase::addCentredRootNode(const std::optional<pf::Size>& size) {
  auto root = pf::Node::create();
  root->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  root->setPosition(screen.width / 2, screen.height / 2);
  if (size) {
    root->setContentSize(*size);
    setContentSize(*size);
  }
  addChild(root, 1);
  setRootNode(root);
  return root;
}

void AlertLayerBase::setCanBlockLayerLongClick(bool canLongClick) {
  if (blockLayer_) blockLayer_->setIsCanLongClick(canLongClick);
}

void AlertLayerBase::show(bool holdInput, float delay) {
  if (hiding_) return;
  showing_ = true;
  rootNodeShow(kShowTime, delay);
  if (blockLayer_) blockLayer_->show(kShowTime, kBlockLayerOpacity, delay);
  // A second show restarts the hold; the old timer would otherwise clear showing_ too early.
  stopShowingTimer();
  if (!holdInput) {
    showing_ = false;
    return;
  }
  // Counted from the call: the delay is not added.
  showingTimer_ = NodeHelpers::performWithDelay(*this, [this] {
    // Dropped first, so that stopShowingTimer does not later stop an action that has already
    // ended.
    showingTimer_.reset();
    showing_ = false;
  }, kShowTime);
}

void AlertLayerBase::hide(bool animated) {
  // The listener may drop its reference to the dialog here; the parent still holds it as a child
  // while the rest of hide runs.
  if (auto listener = alertTarget_.as<AlertCloseListener>()) listener->didCloseAlertLayer(*this);
  stopShowingTimer();
  showing_ = false;
  hiding_ = true;
  rootNodeHide(animated ? kHideTime : 0);
  if (blockLayer_) blockLayer_->hide(animated ? kHideTime : 0);
  removeAfter(animated ? kHideTime : kRemoveDelay);
}

void AlertLayerBase::close(pf::Node* sender) {
  (void)sender;
  hide(true);
}

bool AlertLayerBase::backKeyOnClicked() {
  if (showing_ || hiding_ || !enableBackKeyToClose_) return false;
  close();
  return true;
}

void AlertLayerBase::rootNodeShow(float time, float delay) {
  if (!rootNode_) return;
  rootNode_->stopAllActions();
  rootNode_->setScale(time > 0 ? 0 : 1);
  std::vector<pf::FiniteTimeActionPtr> steps;
  if (delay > 0) {
    // With a delay of 0.5 the body stays hidden for 0.5 s, then appears at scale 0 and grows for
    // 0.2 s.
    rootNode_->setVisible(false);
    steps.push_back(pf::DelayTime::create(delay));
    steps.push_back(pf::Show::create());
  } else {
    rootNode_->setVisible(true);
  }
  if (time > 0) steps.push_back(pf::ScaleTo::create(time, 1));
  if (!steps.empty()) rootNode_->runAction(pf::Sequence::create(std::move(steps)));
}

void AlertLayerBase::rootNodeHide(float time) {
  if (!rootNode_) return;
  // A pop-in still running would pull the scale back towards 1 against the shrink.
  rootNode_->stopAllActions();
  if (time > 0) rootNode_->runAction(pf::ScaleTo::create(time, 0));
  else rootNode_->setScale(0);
}

void AlertLayerBase::blockLayerDidClicked(BlockLayer& layer) {
  (void)layer;
  if (!showing_ && !hiding_ && enableOutside_) close();
}

void AlertLayerBase::stopShowingTimer() {
  if (showingTimer_) stopAction(showingTimer_);
  showingTimer_.reset();
}

void AlertLayerBase::removeAfter(float delay) {
  NodeHelpers::performWithDelay(*this, [this] {
    // The parent may hold the last reference; keep the dialog alive until the call returns.
    const pf::NodePtr self = shared_from_this();
    removeFromParent();
  }, delay);
}

}  // namespace mj
