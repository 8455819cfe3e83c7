#pragma once

namespace pf {

// Long work cut into slices: a step runner runs one slice per step until the work has ended.
class StepTask {
 public:
  enum class Result { kYield, kFinished, kFailed };

  virtual ~StepTask() = default;
  // Runs one slice of the work.
  virtual Result step() = 0;
};

}  // namespace pf
