#pragma once

namespace mj {

// The light's run along the wheel's ring from the start cell to the end cell: three full turns
// plus the offset between the ids, accelerating over A cells, at top speed, then slowing over B
// cells. From the end of the slowing the distance holds at D, so a long frame cannot jump over the
// stop and leave the light running.
class LuckyWheelWalk {
 public:
  static constexpr int kRing = 10;
  static constexpr double kStartSpeed = 0.25;  // cells per second, also the end speed
  static constexpr double kTopSpeed = 10;
  static constexpr double kSpeedUpCells = 8;
  static constexpr int kMinSlowCells = 8, kMaxSlowCells = 16;

  LuckyWheelWalk(int startId, int endId, int slowCells, int ring = kRing);

  int getDistance() const { return distance_; }
  // Adds the frame's time; true once the light has reached the end cell.
  bool step(double dt);
  // The walked distance at time t.
  double distanceAt(double t) const;
  // The cell lit after walking n cells.
  int litIdAfter(int n) const;
  int getLitId() const { return litIdAfter(walked_); }
  int getWalked() const { return walked_; }
  bool isDone() const { return walked_ >= distance_; }

 private:
  int startId_, ring_;
  int distance_;
  double slow_, t1_, t2_, t3_, rise_, fall_;
  double t_ = 0;
  int walked_ = 0;
};

}  // namespace mj
