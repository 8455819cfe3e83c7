#pragma once
#include <functional>

#include "platform/engine/Node.h"

namespace mj {

// A redraw asked for many times within a moment runs once, `delay` after the first ask. The wait
// runs on a timer node of its own that the owner adds as its child, so it ends with the owner.
class DelayedReload {
 public:
  DelayedReload(float delay, std::function<void()> reload);

  const pf::NodePtr& getTimer() const { return timer_; }
  bool isPending() const { return pending_; }
  // Starts the wait unless one is already running.
  void schedule();
  // Drops the waiting redraw: the owner redraws at once, or leaves the screen.
  void cancel();

 private:
  float delay_;
  std::function<void()> reload_;
  pf::NodePtr timer_;
  bool pending_ = false;
};

}  // namespace mj
