#pragma once
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/base/HostSlot.h"

namespace mj {

// The frame timers that drive the rules engine's step tasks (the host's scheduler). Unbound there
// are no frames: nothing is scheduled, and a step task runs to its end at once.
class MjStepScheduler : public pf::HostSlot<MjStepScheduler> {
 public:
  using TimerId = std::uint64_t;

  virtual ~MjStepScheduler() = default;

  // Calls the tick every `interval` seconds (0: every frame) until unscheduled; `target` groups
  // timers for pausing. None when there are no frames.
  virtual std::optional<TimerId> schedule(std::function<void()> tick, const void* target,
                                          float interval) {
    (void)tick, (void)target, (void)interval;
    return std::nullopt;
  }
  virtual void unschedule(TimerId timer) { (void)timer; }
};

}  // namespace mj
