#pragma once

namespace mj {

// Registers the developer views by their "test." names: the button, the menu and every tool window
// of the menu. Developer builds only; registering again does nothing.
class TestViews {
 public:
  static void registerViews();
};

}  // namespace mj
