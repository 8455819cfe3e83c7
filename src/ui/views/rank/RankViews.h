#pragma once

namespace mj {

// Registers the leaderboard window, the ranked-match window and the tab views the tab records name.
struct RankViews {
  static void registerViews();
};

}  // namespace mj
