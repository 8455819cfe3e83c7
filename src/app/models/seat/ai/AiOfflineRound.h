#pragma once
#include <memory>

namespace mj {

class SeatData;

// One headless single-play round against three robots, the own seat on auto-play: dealt, started
// and played by the robot scheduler on the engine scheduler's clock, which is advanced in 0.05 s
// steps without waiting until the round ends ("didSeatEnd") or the time limit passes.
class AiOfflineRound {
 public:
  struct Result {
    bool ended = false;
    int appliedActions = 0;
    double seconds = 0;  // virtual time the round took
    std::shared_ptr<SeatData> round;
  };
  static Result play(double limitSeconds = 3600);
};

}  // namespace mj
