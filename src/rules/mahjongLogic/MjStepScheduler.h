#pragma once
#include <functional>
#include <memory>

#include "platform/base/StepRunner.h"
#include "platform/base/StepScheduler.h"
#include "platform/base/HostSlot.h"
#include "rules/mahjongLogic/MjStepTask.h"

namespace mj {

// The frames that drive the rules engine's step tasks (the host's scheduler). Unbound there are
// no frames: nothing is scheduled, and a step task runs to its end at once.
class MjStepScheduler : public pf::StepScheduler, public pf::HostSlot<MjStepScheduler> {
 public:
  std::unique_ptr<Ticker> startTicker(std::function<void()> tick, const void* target,
                                      float interval) override {
    (void)tick, (void)target, (void)interval;
    return nullptr;
  }

  // A runner of the task on these frames, started with the interval (0: every frame); without
  // frames it has run the task to its end, completion included, before it is returned.
  std::unique_ptr<pf::StepRunner> run(std::shared_ptr<MjStepTask> task, float interval,
                                      pf::StepRunner::Done done) {
    auto runner = std::make_unique<pf::StepRunner>(std::move(task), std::move(done));
    runner->start(this, interval, runner.get());
    return runner;
  }
};

}  // namespace mj
