/*
 * Keeps the live toasts under one stack node and moves that node instead of the single toasts.
 * addToast raises the end point and glides the stack there; removeToast resets both once the last
 * toast has gone.
 */
#include "ui/views/ToastRootLayer.h"

#include "services/ManagerRegistry.h"
#include "services/models/toast/ToastManager.h"
#include "ui/uikit/ToastNode.h"
#include "platform/engine/ActionInterval.h"
#include "platform/engine/Director.h"

namespace mj {

ToastRootLayer::ToastRootLayer(const pf::Table&) {
  setContentSize(pf::Director::getInstance().getWinSize());
  endPoint_ = screenCentre();
  stackNode_ = pf::Node::create();
  stackNode_->setPosition(endPoint_);
  addChild(stackNode_);
}

std::shared_ptr<ToastRootLayer> ToastRootLayer::create(const pf::Table& params) {
  return std::make_shared<ToastRootLayer>(params);
}

pf::Vec2 ToastRootLayer::screenCentre() const {
  const pf::Size size = pf::Director::getInstance().getWinSize();
  return pf::Vec2(size.width / 2, size.height / 2);
}

void ToastRootLayer::addToast(const std::string& text, std::optional<float> duration) {
  if (text.empty()) return;
  auto toast = ToastNode::create(text);
  if (!toast) return;
  endPoint_.y += toast->getContentSize().height;
  // In the stack's own coordinates: once the stack reaches its end point, the bottom edge is on
  // the centre line.
  toast->setAnchorPoint(pf::Vec2(0.5f, 0));
  // With the centre at 360, a first toast 40 high sets the end point to 400 and sits at -40, so it
  // lands on 360. A second one 30 high makes that 430 and -70: it lands on 360 too, and the first
  // on 390.
  toast->setPosition(0, screenCentre().y - endPoint_.y);
  stackNode_->addChild(toast);
  toast->moveOut([this](const ToastNodePtr& gone) { removeToast(*gone); }, duration.value_or(kDefaultDuration),
                 kMoveTime);
  // End points are absolute, so a move cut short here loses no distance.
  stackNode_->stopAllActions();
  stackNode_->runAction(pf::MoveTo::create(kMoveTime, endPoint_));
}

void ToastRootLayer::removeToast(pf::Node& toast) {
  toast.removeFromParent();
  if (stackNode_->getChildrenCount() > 0) return;
  // Lowering the end point while toasts remain would make them drop, so it waits for an empty
  // stack.
  endPoint_ = screenCentre();
  stackNode_->stopAllActions();
  stackNode_->setPosition(endPoint_);
}

void ToastRootLayer::addToastByConfigId(int toastId, const pf::Table& values) {
  const std::optional<pf::Table> row = gMgr().getToastManager()->getToastData(toastId, values);
  if (!row) return;
  // A showTime that is missing or not a number leaves the duration to addToast's default.
  const auto showTime = row->find("showTime");
  addToast(row->value("content", std::string()),
           showTime != row->end() && showTime->is_number() ? std::optional<float>(showTime->get<float>()) : std::nullopt);
}

}  // namespace mj
