#pragma once

namespace mj {

// Registers the friends window and the player card under their view names.
class FriendViews {
 public:
  static void registerViews();
};

}  // namespace mj
