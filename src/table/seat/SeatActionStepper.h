#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/base/StepRunner.h"
#include "platform/engine/Scheduler.h"
#include "rules/mahjongLogic/MjStepTask.h"

namespace mj {

// Runs a step body on the engine scheduler, one step per 0.05 s firing. The completion is called
// once with true when the body finished and false when it failed or raised an error (reported to
// onError first); stopping it earlier (stop, or destroying the stepper) calls nothing.
class SeatActionStepper {
 public:
  static constexpr float kStepInterval = 0.05f;
  using Done = std::function<void(bool applied)>;
  using ErrorReport = std::function<void(const std::string& what)>;

  SeatActionStepper(pf::Scheduler& scheduler, std::shared_ptr<MjStepTask> body, Done done, ErrorReport onError);
  SeatActionStepper(const SeatActionStepper&) = delete;
  SeatActionStepper& operator=(const SeatActionStepper&) = delete;

  // Runs every remaining step at once, without the timer; whether the body finished.
  static bool runToEnd(MjStepTask& body);

  bool isRunning() const { return runner_.isRunning(); }
  void stop() { runner_.stop(); }
  // How many times the timer has fired so far.
  int getSteps() const { return runner_.getSteps(); }

 private:
  pf::StepRunner runner_;
};

}  // namespace mj
