#include "table/seat/SeatActionStepper.h"

#include <exception>

namespace mj {

SeatActionStepper::SeatActionStepper(pf::Scheduler& scheduler, std::shared_ptr<MjStepTask> body, Done done,
                                     ErrorReport onError)
    : scheduler_(scheduler), body_(std::move(body)), done_(std::move(done)), onError_(std::move(onError)) {
  timer_ = scheduler_.schedule([this](float) { fire(); }, this, kStepInterval);
}

SeatActionStepper::~SeatActionStepper() { stop(); }

bool SeatActionStepper::isRunning() const { return timer_ != 0 && scheduler_.isScheduled(timer_); }

void SeatActionStepper::stop() {
  if (timer_ == 0) return;
  scheduler_.unschedule(timer_);
  timer_ = 0;
}

int SeatActionStepper::getSteps() const { return steps_; }

bool SeatActionStepper::runToEnd(MjStepTask& body) {
  MjStepTask::Result result = MjStepTask::Result::kYield;
  while (result == MjStepTask::Result::kYield) result = body.step();
  return result == MjStepTask::Result::kFinished;
}

void SeatActionStepper::fire() {
  ++steps_;
  MjStepTask::Result result = MjStepTask::Result::kFailed;
  try {
    result = body_->step();
  } catch (const std::exception& e) {
    stop();
    if (onError_) onError_(e.what());
  }
  if (result != MjStepTask::Result::kYield) end(result == MjStepTask::Result::kFinished);
}

void SeatActionStepper::end(bool applied) {
  stop();
  // The completion may drop this stepper, so nothing touches it afterwards.
  Done done = std::move(done_);
  done_ = nullptr;
  if (done) done(applied);
}

}  // namespace mj
