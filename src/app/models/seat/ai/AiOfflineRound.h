#pragma once
#include <memory>
#include <string>

#include "app/configs/IdConfig.h"
#include "app/models/seat/SeatLocalSettleData.h"
#include "app/models/seat/mahjongLogic/MjGameType.h"

namespace mj {

class SeatData;

// One headless single-play round (the national-standard popular game unless another hall and
// game type are named) against three robots with the own seat
// on auto-play: the seat driver deals and starts it, the robot scheduler plays every seat, and the
// engine scheduler's clock is advanced in 0.05 s steps without waiting until the round ends
// ("didSeatEnd") or the time limit passes.
class AiOfflineRound {
 public:
  struct Result {
    bool ended = false;
    double seconds = 0;  // virtual time the round took
    std::shared_ptr<SeatData> round;
    SeatLocalSettleDataPtr settle;  // the round's settlement record
  };
  // `weakGameFile` is where the seat driver would keep a weak game; a single-play round writes none.
  static Result play(const std::string& weakGameFile, double limitSeconds = 3600, int hall = k4SingleHall,
                     int gameType = kGuoBiaoDaZhongGame);
};

}  // namespace mj
