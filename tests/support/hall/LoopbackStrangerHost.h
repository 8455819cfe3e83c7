#pragma once
#include <map>

#include "support/hall/LoopbackPrivateRoomService.h"

// A stranger of the loopback hall who keeps a room of his own: found by the hall's search, he
// accepts every application kAnswerDelay seconds of the hall's clock after it came.
class LoopbackStrangerHost {
 public:
  static constexpr double kAnswerDelay = 2;

  LoopbackStrangerHost(testsupport::LoopbackPrivateRoomService& rooms, int uid) : rooms_(rooms), uid_(uid) {}
  void step(double seconds);

 private:
  testsupport::LoopbackPrivateRoomService& rooms_;
  int uid_;
  std::map<int, double> seen_;  // applicant -> when his application was first seen
};
