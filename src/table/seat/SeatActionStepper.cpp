/*
 * Adapts a step body's result to a plain yes-or-no completion and drives the body either on the
 * 0.05 s timer or straight through to its end, where both ways count kFinished alone as success.
 */
#include "table/seat/SeatActionStepper.h"

#include "platform/engine/EngineStepScheduler.h"

namespace mj {

namespace {

pf::StepRunner::Done toApplied(SeatActionStepper::Done done) {
  return [done = std::move(done)](MjStepTask::Result result) {
    // An empty completion is allowed and skipped; a result other than kFinished reaches the caller
    // as false.
    if (done) done(result == MjStepTask::Result::kFinished);
  };
}

// Errors of a step are always caught; the report is optional.
pf::StepRunner::ErrorReport caught(SeatActionStepper::ErrorReport onError) {
  return [onError = std::move(onError)](const std::string& what) {
    if (onError) onError(what);
  };
}

}  // namespace

SeatActionStepper::SeatActionStepper(pf::Scheduler& scheduler, std::shared_ptr<MjStepTask> body, Done done,
                                     ErrorReport onError)
    : runner_(std::move(body), toApplied(std::move(done)), caught(std::move(onError))) {
  pf::EngineStepScheduler frames(scheduler);
  runner_.start(&frames, kStepInterval, this);
}

bool SeatActionStepper::runToEnd(MjStepTask& body) {
  return pf::StepRunner::runToEnd(body) == MjStepTask::Result::kFinished;
}

}  // namespace mj
