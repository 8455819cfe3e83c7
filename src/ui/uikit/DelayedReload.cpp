/*
 * Runs one reload for a burst of requests, timed by an action on a private node.
 */
#include "ui/uikit/DelayedReload.h"

#include <utility>

#include "services/utils/NodeHelpers.h"

namespace mj {

DelayedReload::DelayedReload(float delay, std::function<void()> reload)
    : delay_(delay), reload_(std::move(reload)), timer_(pf::Node::create()) {}

void DelayedReload::schedule() {
  if (pending_) return;
  pending_ = true;
  NodeHelpers::performWithDelay(*timer_, [this] {
    // Cleared first, so a reload that calls schedule() again starts a new wait.
    pending_ = false;
    reload_();
  }, delay_);
}

void DelayedReload::cancel() {
  pending_ = false;
  timer_->stopAllActions();
}

}  // namespace mj
