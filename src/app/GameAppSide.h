#pragma once
#include <string>

#include "services/launcher/AppSide.h"

namespace mj {

// The app's side of the launcher hand-over, answered by the application object: its current
// controller, whether that controller is a table whose game manager's round is being played, and
// that controller's toasts.
class GameAppSide : public AppSide {
 public:
  // Toasts of the launcher stay for the toast layer's default time.
  static constexpr double kToastSeconds = 1;

  bool hasController() const override;
  bool isRoundInPlay() const override;
  void showToast(const std::string& text) override;
};

}  // namespace mj
