#pragma once
#include <memory>
#include <string>

#include "table/seat/SeatLocalSettleData.h"

namespace mj {

class SeatData;

// One headless single-play round (of the game type, the national-standard popular game unless
// given, in the four-player single-play hall unless another is named) against three robots with the own seat on auto-play: the seat driver deals and starts it, the robot scheduler plays every seat, and the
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
  static constexpr long long kStartBeans = 100000;
  static Result play(const std::string& weakGameFile, double limitSeconds = 3600, int gameType = 0,
                     long long startGold = kStartBeans, int hall = 0);
};

}  // namespace mj
