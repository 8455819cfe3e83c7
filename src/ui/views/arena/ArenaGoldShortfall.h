#pragma once
#include <string>

#include "ui/uikit/AlertRootLayer.h"

namespace mj {

// What the arena offers a player short of a room's gold: the relief when it can be claimed and the
// shortfall is at most 3000 (once: not over an open relief dialog), else the arena quick recharge.
class ArenaGoldShortfall {
 public:
  static constexpr long long kReliefMostShortfall = 3000;

  static void offer(AlertRootLayer& alerts, long long shortfall, const std::string& reason);
};

}  // namespace mj
