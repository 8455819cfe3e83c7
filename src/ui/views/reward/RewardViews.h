#pragma once

namespace mj {

// The reward dialogs under their view names: relief, award, level-up and the new player's gift.
struct RewardViews {
  static void registerViews();
};

}  // namespace mj
