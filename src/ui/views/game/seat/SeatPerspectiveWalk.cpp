/*
 * Computes the points and scales at which a side seat's tiles stand, as plain geometry without any
 * node. walk() advances step by step and asks scaleAt() for the scale at each new point.
 */
#include "ui/views/game/seat/SeatPerspectiveWalk.h"

#include <cmath>

#include "services/configs/DisplayConfig.h"

namespace mj {
namespace {

constexpr float kGapUp = 8;

float stepLength() { return std::hypot(SeatPerspectiveWalk::kStepAcross, SeatPerspectiveWalk::kStepUp); }

}  // namespace

// A design width of 1136 gives 11 × 1042 / 1042 = 11.
const float SeatPerspectiveWalk::kStepAcross = 11 * (static_cast<float>(displayTable.width) - 94) / 1042;

// One unshrunk step length away the scale is 35/36, two away 34/36.
float SeatPerspectiveWalk::scaleAt(const pf::Vec2& point) {
  const float lossPerPoint = (1 - kShrink) / stepLength();
  return 1 - lossPerPoint * std::hypot(point.x, point.y);
}

std::vector<SeatPerspectiveWalk::Place> SeatPerspectiveWalk::walk(int steps, int gapAfter, float dirX) {
  std::vector<Place> places;
  Place at{pf::Vec2(0, 0), 1};
  for (int i = 1; i <= steps; ++i) {
    places.push_back(at);
    pf::Vec2 step(dirX * kStepAcross, kStepUp);
    // The gap runs along the step's own direction.
    if (i == gapAfter) step = step + pf::Vec2(dirX * kGapUp * kStepAcross / kStepUp, kGapUp);
    // At scale 1 the factor is (1 + 35/36) / 2 = 71/72, so a step of (11, 33) moves about (10.85,
    // 32.54). A gap in the step is scaled with it.
    at.point = at.point + step * (at.scale * (1 + kShrink) / 2);
    at.scale = scaleAt(at.point);
  }
  places.push_back(at);
  return places;
}

}  // namespace mj
