/*
 * Counts a button down on the scheduler and calls its click listener when the time has run out.
 * The title is read once at construction, so each tick rebuilds the label from it rather than
 * appending to the last count.
 */
#include "ui/uikit/AutoNode.h"

#include <cmath>

#include "ui/uikit/RichLabel.h"
#include "ui/uikit/VKButton.h"
#include "services/utils/Log.h"
#include "platform/engine/Director.h"

namespace mj {

AutoNode::AutoNode(const std::shared_ptr<VKButton>& button, float seconds) : time_(seconds) {
  target_ = TargetRef(button);
  if (auto* label = dynamic_cast<RichLabel*>(button->getLabel().get())) name_ = label->getString().value_or("");
}

void AutoNode::onEnterTransitionFinish() {
  NodeBase::onEnterTransitionFinish();
  // A second timer would take dt off twice per frame.
  if (timer_.isActive()) return;
  pf::Scheduler& scheduler = pf::Director::getInstance().getScheduler();
  timer_ = pf::Timer::schedule(scheduler, [this](float dt) { tick(dt); }, this, 0);
}

void AutoNode::onExitTransitionStart() {
  timer_.cancel();
}

void AutoNode::tick(float dt) {
  // A negative time marks the countdown as finished, which keeps the listener from being called
  // again on later ticks.
  if (time_ < 0) return;
  auto button = target_.as<VKButton>();
  if (!button) return;
  time_ -= dt;
  // Rounded up, so 2.3 seconds left shows 3; at exactly 0 the label shows 0 and the click waits
  // for the next tick.
  const int left = time_ < 0 ? 0 : static_cast<int>(std::ceil(time_));
  if (auto* label = dynamic_cast<RichLabel*>(button->getLabel().get()))
    label->setString(name_ + "(" + std::to_string(left) + ")");
  if (time_ >= 0) return;
  if (const auto& listener = button->getClickedListener()) listener(*button, true);
  printInfo("...........auto button time over.........");
}

}  // namespace mj
