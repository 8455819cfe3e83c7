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
  std::optional<float> rememberedScale;
};

void call(const ClickHandler::Callback& callback, pf::Node& node, pf::TouchEventType phase) {
  if (callback) callback(node, phase);
}

void scaleBack(pf::Node& node, const ClickState& state, std::function<void()> then) {
  std::vector<pf::FiniteTimeActionPtr> steps{pf::ScaleTo::create(ClickHandler::kScaleSeconds, state.rememberedScale.value_or(1))};
  if (then) steps.push_back(pf::CallFunc::create(std::move(then)));
  node.runAction(pf::Sequence::create(std::move(steps)));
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
  auto listener = pf::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  pf::Node* target = &node;
  listener->onTouchBegan = [state, target](const pf::Touch& touch) {
    if (state->locked || !target->hitTest(touch.getLocation())) return false;
    call(state->onPress, *target, pf::TouchEventType::Began);
    target->stopAllActions();
    if (state->rememberedScale) target->setScale(*state->rememberedScale);
    if (!state->noScale) {
      state->rememberedScale = target->getScale();
      target->runAction(pf::ScaleTo::create(kScaleSeconds, *state->rememberedScale * kPressScale));
    }
    return true;
  };
  listener->onTouchMoved = [state, target](const pf::Touch&) { call(state->onMove, *target, pf::TouchEventType::Moved); };
  listener->onTouchEnded = [state, target](const pf::Touch&) {
    auto click = [state, target] { call(state->onClick, *target, pf::TouchEventType::Ended); };
    if (state->noScale) {
      click();
    } else {
      scaleBack(*target, *state, click);
    }
    state->locked = true;
    target->runAction(pf::Sequence::create({pf::DelayTime::create(kLockSeconds), pf::CallFunc::create([state, target] {
                                              target->stopAllActions();
                                              state->locked = false;
                                            })}));
  };
  listener->onTouchCancelled = [state, target](const pf::Touch&) {
    call(state->onCancel, *target, pf::TouchEventType::Canceled);
    if (!state->noScale) scaleBack(*target, *state, nullptr);
  };
  pf::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, &node);
}

}  // namespace mj::launch
