#pragma once

namespace mj {

// Registers the friends window under its view name.
class FriendViews {
 public:
  static void registerViews();
};

}  // namespace mj
