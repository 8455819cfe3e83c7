#pragma once
#include <string>

#include "services/configs/IdConfig.h"

namespace mj {

// A seat's name as seen from the own seat, by screen direction; empty for any other direction.
inline std::string getSeatDirectionName(int direction) {
  switch (direction) {
    case kBottomIndex: return "您";
    case kRightIndex: return "下家";
    case kTopIndex: return "对家";
    case kLeftIndex: return "上家";
    default: return "";
  }
}

// Robots have uids below 1000000; the own single-play seat keeps the flag it was given.
inline bool isRobotUid(int uid) { return uid != kSelfRobotId && uid < 1000000; }

}  // namespace mj
