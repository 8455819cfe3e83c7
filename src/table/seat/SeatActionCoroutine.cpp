/*
 * Runs the steps it was given as a state machine, where stage_ and nextSeat_ hold the place
 * between calls of step().
 */
#include "table/seat/SeatActionCoroutine.h"

namespace mj {

MjStepTask::Result SeatActionCoroutine::step() {
  switch (stage_) {
    case Stage::kHandToAll:
      if (!steps_.handToAllSeats()) {
        stage_ = Stage::kEnded;
        failed_ = true;
        return Result::kFailed;
      }
      stage_ = Stage::kCommit;
      return Result::kYield;
    case Stage::kCommit:
      if (steps_.commit()) {
        stage_ = Stage::kEnded;
        return Result::kFinished;
      }
      nextSeat_ = 0;
      stage_ = Stage::kSeats;
      // The first seat shares the commit's step: with 4 seats that is 1 + 4 + 1 = 6 steps.
      [[fallthrough]];
    case Stage::kSeats:
      if (nextSeat_ < steps_.seatCount) {
        steps_.handToSeat(nextSeat_++);
        if (nextSeat_ >= steps_.seatCount) stage_ = Stage::kFinish;
        return Result::kYield;
      }
      stage_ = Stage::kFinish;
      [[fallthrough]];
    case Stage::kFinish:
      // Set before finish() so that a further step() cannot run it twice.
      stage_ = Stage::kEnded;
      steps_.finish();
      return Result::kFinished;
    case Stage::kEnded:
      break;
  }
  return failed_ ? Result::kFailed : Result::kFinished;
}

}  // namespace mj
