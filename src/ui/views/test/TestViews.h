#pragma once

namespace mj {

// Registers the developer views by their "test." names: the button, the menu and every tool window
// of the menu (an entry whose tool is not built yet opens a window that says so). Developer
// builds only; registering again does nothing.
class TestViews {
 public:
  static void registerViews();
};

}  // namespace mj
