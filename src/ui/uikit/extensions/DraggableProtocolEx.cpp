/*
 * Makes a node follow a dragging finger and reports its position in a label. Attaching exports the
 * operations by name, which also switches dragging on and shows the readout. A touch is accepted
 * or refused once, at its start; accepted ones then shift the node by each movement, refresh the
 * readout and call the update callback, in that order.
 */
#include "ui/uikit/extensions/DraggableProtocolEx.h"

#include <cstdio>

#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/Node.h"
#include "services/utils/Log.h"

namespace mj {
namespace {

std::string positionText(const pf::Vec2& at) {
  char text[64];
  std::snprintf(text, sizeof text, "[%.1f, %.1f]", at.x, at.y);
  return text;
}

}  // namespace

DraggableProtocolEx::DraggableProtocolEx() : pf::NodeComponent(kName) {}

void DraggableProtocolEx::registerComponent() {
  if (pf::NodeComponent::hasFactory(kName)) return;
  pf::NodeComponent::registerFactory(kName, [] { return std::make_shared<DraggableProtocolEx>(); });
}

std::shared_ptr<DraggableProtocolEx> DraggableProtocolEx::attachTo(pf::Node& node) {
  registerComponent();
  auto component = std::dynamic_pointer_cast<DraggableProtocolEx>(pf::NodeComponent::attach(node, kName));
  component->exportMethods();
  return component;
}

pf::Node& DraggableProtocolEx::exportMethods() {
  exportOperation("setDraggableEnable", [this](const std::any& on) {
    // The argument must hold exactly a bool; any other type, even an int, makes any_cast throw.
    setDraggableEnable(std::any_cast<bool>(on));
    return std::any(getTarget());
  });
  exportOperation("showPosition", [this](const std::any&) { return std::any(&showPosition()); });
  exportOperation("hidePosition", [this](const std::any&) { return std::any(&hidePosition()); });
  exportOperation("setUpdateCallback", [this](const std::any& callback) {
    // An empty argument clears the callback.
    setUpdateCallback(callback.has_value() ? std::any_cast<UpdateCallback>(callback) : UpdateCallback());
    return std::any();
  });
  setDraggableEnable(true);
  return showPosition();
}

pf::Node& DraggableProtocolEx::setDraggableEnable(bool enabled) {
  pf::Node& target = *getTarget();
  // The flag is stored before the early return, so switching on again after the first time only
  // flips it and adds no second listener.
  enabled_ = enabled;
  if (!enabled || listening_) return target;
  // One handler for the component's life; switching off makes it refuse new touches.
  listening_ = true;
  auto listener = pf::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [this](const pf::Touch& touch) { return began(touch.getLocation()); };
  listener->onTouchMoved = [this](const pf::Touch& touch) { moved(touch.getDelta()); };
  pf::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, &target);
  return target;
}

bool DraggableProtocolEx::began(const pf::Vec2& at) {
  if (!enabled_) return false;
  const pf::Node& target = *getTarget();
  const pf::Vec2 local = target.convertToNodeSpace(at);
  const pf::Size size = target.getContentSize();
  // The comparison is made in the node's own space, so its scale and rotation are accounted for,
  // and points exactly on an edge count as inside.
  if (local.x < 0 || local.y < 0 || local.x > size.width || local.y > size.height) {
    printInfo("%s", kRefused);
    return false;
  }
  return true;
}

// The enabled flag is not read here, so a drag already under way goes on after dragging is
// switched off.
void DraggableProtocolEx::moved(const pf::Vec2& delta) {
  pf::Node& target = *getTarget();
  target.setPosition(target.getPosition() + delta);
  // A hidden readout is left stale; showPosition refreshes it before making it visible.
  if (readout_ && readout_->isVisible()) refreshReadout();
  if (update_) update_();
}

void DraggableProtocolEx::refreshReadout() { readout_->setString(positionText(getTarget()->getPosition())); }

pf::Node& DraggableProtocolEx::showPosition() {
  pf::Node& target = *getTarget();
  if (!readout_) {
    readout_ = pf::Label::createWithSystemFont("", "Arial", 20);
    readout_->setTextColor(pf::Color4B(255, 0, 0, 255));
    readout_->setAnchorPoint(pf::Vec2(0, 0));
    readout_->setPosition(0, 0);
    // As a child of the target the label travels with it. It is created once, and hiding only
    // changes its visibility.
    target.addChild(readout_, 10);
  }
  refreshReadout();
  readout_->setVisible(true);
  return target;
}

pf::Node& DraggableProtocolEx::hidePosition() {
  if (readout_) readout_->setVisible(false);
  return *getTarget();
}

}  // namespace mj
