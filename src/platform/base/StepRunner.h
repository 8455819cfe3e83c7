#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/base/StepScheduler.h"
#include "platform/base/StepTask.h"

namespace pf {

// Runs a step task on a repeating timer, one step per firing. Once the task has ended (finished or
// failed) the runner stops its timer, then calls the completion once with the last result; the
// completion may drop the runner. Without frames the whole task runs at once, in start().
// An exception from a step goes, when there is an error report, to the report after the timer has
// stopped, and the run ends as failed; without one it propagates to whatever fired the timer.
// Stopping or dropping the runner earlier calls nothing.
class StepRunner {
 public:
  using Result = StepTask::Result;
  using Done = std::function<void(Result)>;
  using ErrorReport = std::function<void(const std::string& what)>;

  StepRunner(std::shared_ptr<StepTask> task, Done done, ErrorReport onError = nullptr);
  StepRunner(const StepRunner&) = delete;
  StepRunner& operator=(const StepRunner&) = delete;

  // Starts the timer with the interval (0: every frame) and target; scheduler null: no frames.
  void start(StepScheduler* scheduler, float interval, const void* target);
  // One firing: one step. Answers true once the task has ended.
  bool fire();
  void stop() { ticker_.reset(); }

  bool isRunning() const { return ticker_ != nullptr; }
  bool isEnded() const { return ended_; }
  // How many times the timer has fired while the task ran.
  int getSteps() const { return steps_; }

  // Runs every remaining step of the task at once; the result of the last one.
  static Result runToEnd(StepTask& task);

 private:
  Result runStep();

  std::shared_ptr<StepTask> task_;
  Done done_;
  ErrorReport onError_;
  std::unique_ptr<StepScheduler::Ticker> ticker_;
  int steps_ = 0;
  bool ended_ = false;
};

}  // namespace pf
