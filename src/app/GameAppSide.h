#pragma once
#include <string>

#include "app/launcher/AppSide.h"

namespace mj {

// The app's side of the launcher hand-over, answered by the application object: its current
// controller and that controller's toasts. No controller offers a round model yet, so no round is
// ever in play.
class GameAppSide : public AppSide {
 public:
  // Toasts of the launcher stay for the toast layer's default time.
  static constexpr double kToastSeconds = 1;

  bool hasController() const override;
  bool isRoundInPlay() const override { return false; }
  void showToast(const std::string& text) override;
};

}  // namespace mj
