#pragma once
#include <vector>

#include "platform/base/Table.h"
#include "platform/engine/Node.h"

namespace mj {

// Shakes a whole screen (the running screen's node) along a Catmull-Rom path, stopping whatever ran
// on the node before.
class ScreenShake {
 public:
  static constexpr float kShakeTime = 0.1f;
  static constexpr float kShakeStrength = 10;

  explicit ScreenShake(pf::Node& screen) : screen_(screen) {}

  // `params` may give time, strength and offPosList (a list of {x, y}); the list is scaled in
  // place by strength + 1. Without a list one of the preset paths is taken at random; a point
  // without both coordinates stops the shake before it starts.
  void shakeAction(pf::Table& params);
  void shakeAction();
  // Shakes the running screen; nothing while no screen runs.
  static void shakeRunningScreen(pf::Table& params);

 private:
  void moveAlong(std::vector<pf::Vec2> points, float time);

  pf::Node& screen_;
};

}  // namespace mj
