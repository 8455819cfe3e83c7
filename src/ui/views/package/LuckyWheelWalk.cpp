/*
 * Computes the light's position from the elapsed time alone, with the length of each phase fixed
 * in the constructor, so the frame rate does not change the path.
 */
#include "ui/views/package/LuckyWheelWalk.h"

#include <algorithm>
#include <cmath>

namespace mj {

LuckyWheelWalk::LuckyWheelWalk(int startId, int endId, int slowCells, int ring)
    : startId_(startId), ring_(ring), distance_(3 * ring + endId - startId), slow_(slowCells) {
  // Distance over mean speed gives the time: 8 cells at (0.25 + 10) / 2 take about 1.56 seconds.
  t1_ = 2 * kSpeedUpCells / (kStartSpeed + kTopSpeed);
  t2_ = (distance_ - kSpeedUpCells - slow_) / kTopSpeed;
  t3_ = 2 * slow_ / (kStartSpeed + kTopSpeed);
  rise_ = (kTopSpeed - kStartSpeed) / t1_;
  fall_ = (kStartSpeed - kTopSpeed) / t3_;
}

double LuckyWheelWalk::distanceAt(double t) const {
  if (t < t1_) {
    const double v = kStartSpeed + rise_ * t;
    return (kStartSpeed + v) / 2 * t;
  }
  if (t < t1_ + t2_) return kSpeedUpCells + kTopSpeed * (t - t1_);
  const double tau = t - t1_ - t2_;
  if (tau >= t3_) return distance_;
  const double v = kTopSpeed + fall_ * tau;
  return kSpeedUpCells + (distance_ - kSpeedUpCells - slow_) + (kTopSpeed + v) / 2 * tau;
}

// Start 3 and end 7 on a ring of 10 make 34 cells, and (3 + 34 - 1) % 10 + 1 = 7.
int LuckyWheelWalk::litIdAfter(int n) const { return ((startId_ + n - 1) % ring_ + ring_) % ring_ + 1; }

bool LuckyWheelWalk::step(double dt) {
  if (isDone()) return true;
  t_ += dt;
  // The light never steps back where the phases meet unevenly.
  walked_ = std::max(walked_, std::min(static_cast<int>(std::floor(distanceAt(t_))), distance_));
  return isDone();
}

}  // namespace mj
