#pragma once
#include <cstddef>
#include <functional>

#include "rules/mahjongLogic/MjStepTask.h"

namespace mj {

// The resumable body that applies one action to a round, one step per resumption:
//   1. every seat checks and applies its part (a refusal fails the whole action);
//   2. the round takes the action as its last one; a win ends here, otherwise the first seat
//      recomputes what it may do;
//   3. one step for each following seat;
//   4. the closing step (a draw with no tile left ends the round as a drawn game).
// A non-win action over n seats thus takes n + 2 steps, a win 2.
class SeatActionCoroutine : public MjStepTask {
 public:
  struct Steps {
    std::function<bool()> handToAllSeats;
    // True when the action ends with this step (a win goes to the settlement instead).
    std::function<bool()> commit;
    std::size_t seatCount = 0;
    std::function<void(std::size_t index)> handToSeat;
    std::function<void()> finish;
  };

  explicit SeatActionCoroutine(Steps steps) : steps_(std::move(steps)) {}

  Result step() override;

 private:
  enum class Stage { kHandToAll, kCommit, kSeats, kFinish, kEnded };

  Steps steps_;
  Stage stage_ = Stage::kHandToAll;
  std::size_t nextSeat_ = 0;
  bool failed_ = false;
};

}  // namespace mj
