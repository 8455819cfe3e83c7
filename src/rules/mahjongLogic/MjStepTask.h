#pragma once

namespace mj {

// Long work cut into slices: a frame timer runs one slice per step until the work has ended.
class MjStepTask {
 public:
  enum class Result { kYield, kFinished, kFailed };

  virtual ~MjStepTask() = default;
  // Runs one slice of the work.
  virtual Result step() = 0;
};

}  // namespace mj
