#include "platform/base/StepRunner.h"

#include <exception>

namespace pf {

StepRunner::StepRunner(std::shared_ptr<StepTask> task, Done done, ErrorReport onError)
    : task_(std::move(task)), done_(std::move(done)), onError_(std::move(onError)) {}

void StepRunner::start(StepScheduler* scheduler, float interval, const void* target) {
  if (ended_) return;
  if (scheduler) ticker_ = scheduler->startTicker([this] { fire(); }, target, interval);
  if (ticker_) return;
  // No frames to spread the work over: the task runs to its end now.
  while (!fire()) {
  }
}

bool StepRunner::fire() {
  if (ended_) return true;
  ++steps_;
  const Result result = runStep();
  if (result == Result::kYield) return false;
  ended_ = true;
  ticker_.reset();
  task_.reset();
  // The completion may drop this runner, so nothing touches it afterwards.
  const Done done = std::move(done_);
  if (done) done(result);
  return true;
}

StepRunner::Result StepRunner::runStep() {
  if (!onError_) return task_->step();
  try {
    return task_->step();
  } catch (const std::exception& e) {
    ticker_.reset();
    onError_(e.what());
  }
  return Result::kFailed;
}

StepRunner::Result StepRunner::runToEnd(StepTask& task) {
  Result result = Result::kYield;
  while (result == Result::kYield) result = task.step();
  return result;
}

}  // namespace pf
