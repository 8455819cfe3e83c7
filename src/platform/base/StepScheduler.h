#pragma once
#include <functional>
#include <memory>

namespace pf {

// The frames that step runners run on: one repeating timer per runner.
class StepScheduler {
 public:
  // A running repeating timer; dropping it stops the timer.
  class Ticker {
   public:
    virtual ~Ticker() = default;
  };

  virtual ~StepScheduler() = default;
  // Calls the tick every `interval` seconds (0: every frame) until the ticker is dropped; `target`
  // groups timers for pausing. Null when there are no frames.
  virtual std::unique_ptr<Ticker> startTicker(std::function<void()> tick, const void* target,
                                              float interval) = 0;
};

}  // namespace pf
