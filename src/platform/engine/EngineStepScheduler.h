#pragma once
#include <functional>
#include <memory>

#include "platform/base/StepScheduler.h"
#include "platform/engine/Scheduler.h"

namespace pf {

// Step runners on an engine scheduler: each runner's timer is a repeating Timer on it, which
// outlives this object (only the scheduler must stay).
class EngineStepScheduler : public StepScheduler {
 public:
  explicit EngineStepScheduler(Scheduler& scheduler) : scheduler_(scheduler) {}

  std::unique_ptr<Ticker> startTicker(std::function<void()> tick, const void* target,
                                      float interval) override;

 private:
  Scheduler& scheduler_;
};

}  // namespace pf
