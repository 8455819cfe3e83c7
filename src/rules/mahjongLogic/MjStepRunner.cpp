/*
 * Runs one task step per firing and, at the end, releases the task, stops the timer and reports,
 * in that order.
 */
#include "rules/mahjongLogic/MjStepRunner.h"

namespace mj {

MjStepRunner::MjStepRunner(std::shared_ptr<MjStepTask> task, Done done)
    : task_(std::move(task)), done_(std::move(done)) {}

bool MjStepRunner::fire() {
  if (ended_) return true;
  ++steps_;
  const MjStepTask::Result result = task_->step();
  if (result == MjStepTask::Result::kYield) return false;
  ended_ = true;
  task_.reset();
  // Held in a local, so the completion outlives the runner if a callback destroys it.
  Done done = std::move(done_);
  if (auto stop = std::move(stopTimer_)) stop();
  if (done) done(result);
  return true;
}

}  // namespace mj
