#pragma once
#include <string>

namespace mj {

// The launcher's way to the app: whether it may show its update dialogs now, and toasts shown
// through the app's current controller. Holds no state.
class LaunchToApp {
 public:
  static bool shouldAutoShowUpdateAlert();
  static bool shouldExit();
  static void showToast(const std::string& text);
};

}  // namespace mj
