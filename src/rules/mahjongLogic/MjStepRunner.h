#pragma once
#include <functional>
#include <memory>

#include "rules/mahjongLogic/MjStepTask.h"

namespace mj {

// Drives a step task: each firing of its frame timer runs one step; when the task has ended
// (finished or failed) the runner stops and calls the completion once with the last result.
class MjStepRunner {
 public:
  using Done = std::function<void(MjStepTask::Result)>;

  MjStepRunner(std::shared_ptr<MjStepTask> task, Done done);

  // Called when the task has ended, before the completion: removes the timer.
  void setStopTimer(std::function<void()> stop) { stopTimer_ = std::move(stop); }
  // One firing of the timer; answers true once the task has ended.
  bool fire();
  bool isEnded() const { return ended_; }
  // How many times the timer has fired.
  int getSteps() const { return steps_; }

 private:
  std::shared_ptr<MjStepTask> task_;
  Done done_;
  std::function<void()> stopTimer_;
  int steps_ = 0;
  bool ended_ = false;
};

}  // namespace mj
