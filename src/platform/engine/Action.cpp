/*
 * Carries the clock behind the actions. Starting an interval rewinds its time, and each step turns
 * the summed frame time into a progress value for update. Instants go straight to 1, while Speed
 * has no clock and only scales the frame time it hands to its inner action.
 */
#include "platform/engine/Action.h"

#include <algorithm>

#include "platform/engine/Timing.h"

namespace pf {

void Action::startWithTarget(Node* target) {
  target_ = target;
  originalTarget_ = target;
}

void Action::stop() { target_ = nullptr; }

void ActionInterval::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  elapsed_ = 0;
}

void ActionInterval::step(float dt) {
  elapsed_ += dt;
  update(progressOf(elapsed_, duration_));
}

bool ActionInterval::isDone() const { return reached(elapsed_, duration_); }

void ActionInstant::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  done_ = false;
}

void ActionInstant::step(float dt) {
  (void)dt;
  // Set before update, so code run by update already sees isDone() as true.
  done_ = true;
  update(1);
}

std::shared_ptr<Speed> Speed::create(const ActionIntervalPtr& action, float speed) {
  if (!action) return nullptr;
  auto s = std::make_shared<Speed>();
  s->inner_ = action;
  s->speed_ = speed;
  return s;
}

void Speed::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  inner_->startWithTarget(target);
}

void Speed::stop() {
  inner_->stop();
  Action::stop();
}

void Speed::step(float dt) { inner_->step(dt * speed_); }

bool Speed::isDone() const { return inner_->isDone(); }

}  // namespace pf
