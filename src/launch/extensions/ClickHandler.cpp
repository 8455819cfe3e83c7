#include "launch/extensions/ClickHandler.h"

#include <memory>
#include <optional>

#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventListener.h"

namespace mj::launch {
namespace {

struct ClickState {
  ClickHandler::Callback onClick, onPress, onMove, onCancel;
  bool noScale = false;
  bool locked = false;
  bool pressed = false;  // the touch in progress began while the node was not locked
  std::optional<float> rememberedScale;
};
using StatePtr = std::shared_ptr<ClickState>;

void call(const ClickHandler::Callback& callback, pf::Node& node, pf::TouchEventType phase) {
  if (callback) callback(node, phase);
}

void scaleBack(pf::Node& node, const ClickState& state, std::function<void()> then) {
  std::vector<pf::FiniteTimeActionPtr> steps{pf::ScaleTo::create(ClickHandler::kScaleSeconds, state.rememberedScale.value_or(1))};
  if (then) steps.push_back(pf::CallFunc::create(std::move(then)));
  node.runAction(pf::Sequence::create(std::move(steps)));
}

void press(const StatePtr& state, pf::Node& target) {
  state->pressed = true;
  call(state->onPress, target, pf::TouchEventType::Began);
  target.stopAllActions();
  if (state->rememberedScale) target.setScale(*state->rememberedScale);
  if (!state->noScale) {
    state->rememberedScale = target.getScale();
    target.runAction(pf::ScaleTo::create(ClickHandler::kScaleSeconds, *state->rememberedScale * ClickHandler::kPressScale));
  }
}

void release(const StatePtr& state, pf::Node& target) {
  state->pressed = false;
  pf::Node* node = &target;
  auto click = [state, node] { call(state->onClick, *node, pf::TouchEventType::Ended); };
  if (state->noScale) {
    click();
  } else {
    scaleBack(target, *state, click);
  }
  state->locked = true;
  target.runAction(pf::Sequence::create({pf::DelayTime::create(ClickHandler::kLockSeconds), pf::CallFunc::create([state, node] {
                                           node->stopAllActions();
                                           state->locked = false;
                                         })}));
}

void cancel(const StatePtr& state, pf::Node& target) {
  state->pressed = false;
  call(state->onCancel, target, pf::TouchEventType::Canceled);
  if (!state->noScale) scaleBack(target, *state, nullptr);
}

// One phase of a touch on the node; a touch that began during the lock is ignored to its end.
void handle(const StatePtr& state, pf::Node& target, pf::TouchEventType phase) {
  if (phase == pf::TouchEventType::Began) {
    if (!state->locked) press(state, target);
    return;
  }
  if (!state->pressed) return;
  if (phase == pf::TouchEventType::Moved) call(state->onMove, target, phase);
  else if (phase == pf::TouchEventType::Ended) release(state, target);
  else cancel(state, target);
}

bool visibleInTree(const pf::Node& node) {
  for (const pf::Node* n = &node; n; n = n->getParent())
    if (!n->isVisible()) return false;
  return true;
}

// A plain node hears touches through a listener of its own.
void listen(const StatePtr& state, pf::Node& node) {
  auto listener = pf::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  pf::Node* target = &node;
  listener->onTouchBegan = [state, target](const pf::Touch& touch) {
    if (state->locked || !visibleInTree(*target) || !target->hitTest(touch.getLocation())) return false;
    handle(state, *target, pf::TouchEventType::Began);
    return true;
  };
  listener->onTouchMoved = [state, target](const pf::Touch&) { handle(state, *target, pf::TouchEventType::Moved); };
  listener->onTouchEnded = [state, target](const pf::Touch&) { handle(state, *target, pf::TouchEventType::Ended); };
  listener->onTouchCancelled = [state, target](const pf::Touch&) {
    handle(state, *target, pf::TouchEventType::Canceled);
  };
  pf::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, &node);
}

}  // namespace

void ClickHandler::setClickHandler(pf::Node& node, Callback onClick, Callback onPress, Callback onMove,
                                   Callback onCancel, bool noScale) {
  auto state = std::make_shared<ClickState>();
  state->onClick = std::move(onClick);
  state->onPress = std::move(onPress);
  state->onMove = std::move(onMove);
  state->onCancel = std::move(onCancel);
  state->noScale = noScale;
  // A widget (a button of a dialog) already takes the touches on it, and swallows them: a listener
  // of our own would never hear one. Its own touch, which a disabled or hidden widget refuses, drives
  // the click instead; a release outside it cancels.
  if (auto* widget = dynamic_cast<pf::Widget*>(&node)) {
    widget->setTouchEnabled(true);
    widget->addTouchEventListener([state](pf::Widget& w, pf::TouchEventType phase) { handle(state, w, phase); });
    return;
  }
  listen(state, node);
}

}  // namespace mj::launch
