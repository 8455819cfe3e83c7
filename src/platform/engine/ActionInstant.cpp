#include "platform/engine/ActionInstant.h"

#include "platform/engine/Node.h"

namespace pf {

void Show::update(float) {
  if (target_) target_->setVisible(true);
}

void Hide::update(float) {
  if (target_) target_->setVisible(false);
}

std::shared_ptr<CallFunc> CallFunc::create(std::function<void()> callback) {
  auto action = std::make_shared<CallFunc>();
  action->callback_ = std::move(callback);
  return action;
}

void CallFunc::update(float) {
  if (!target_ || !callback_) return;
  // The callback may stop this action and release the last owner of its captures; run a copy.
  auto callback = callback_;
  callback();
}

std::shared_ptr<RemoveSelf> RemoveSelf::create(bool cleanup) {
  auto action = std::make_shared<RemoveSelf>();
  action->cleanup_ = cleanup;
  return action;
}

void RemoveSelf::update(float) {
  if (target_) target_->removeFromParent(cleanup_);
}

}  // namespace pf
