#pragma once
#include "ui/uikit/AlertRootLayer.h"

namespace mj {

// The table's own dialogs: the real-time settlement list and the give-up offer, which is refused for the
// player when he leaves it open.
class TableAlertOpeners {
 public:
  // The give-up offer is refused for the player after this long.
  static constexpr float kSurrenderAutoRefuseDelay = 8;

  explicit TableAlertOpeners(AlertRootLayer& alerts) : alerts_(alerts) {}

  AlertLayerBasePtr showRealTimeSettle(int mode);
  // Room data are the table form {roomId, modeType, isSingle}.
  // The give-up offer of the room; 8 s later the player's refusal is pressed for them when the
  // dialog is still open.
  AlertLayerBasePtr showSurrenderAlert(const pf::Table& roomData);

 private:
  // Presses the player's refusal when the give-up offer is still open after the delay.
  void scheduleSurrenderRefusal(const AlertLayerBasePtr& alert);

  AlertRootLayer& alerts_;
};

}  // namespace mj
