#pragma once
#include <vector>

#include "platform/base/Geometry.h"

namespace mj {

// The path of a side seat's hand and melds: a straight line up the screen that recedes in
// perspective. Each step runs (±a, b) scaled by the mean of the current scale and that scale
// shrunk by q, and the scale falls in proportion to the distance walked from the start.
class SeatPerspectiveWalk {
 public:
  struct Place {
    pf::Vec2 point;
    float scale = 1;
  };
  static const float kStepAcross;  // a: 11 × (design width − 94) / 1042
  static constexpr float kStepUp = 80.0f / 2 - 7;
  static constexpr float kShrink = 35.0f / 36;

  // The places before each of `steps` steps and the walk's end (steps + 1 places). `dirX` is +1
  // toward the right, −1 toward the left; step number `gapAfter` (from 1; 0 for none) also carries
  // the gap beside the drawn tile.
  static std::vector<Place> walk(int steps, int gapAfter, float dirX);
  // The scale at a point of the path's plane.
  static float scaleAt(const pf::Vec2& point);
};

}  // namespace mj
