#pragma once
#include "ui/controllers/components/ControllerComponent.h"
#include "ui/uikit/AlertLayerBase.h"

namespace mj {

// Answers the dialog of a completed achievement (confirm, share, close). Attached to every
// controller.
class AchievementCompleteProtocal : public ControllerComponent {
 public:
  AchievementCompleteProtocal() : ControllerComponent("AchievementCompleteProtocal") {}

  void achievementCompleteAlertDidClickedConfirm(AlertLayerBase& alert) { alert.hide(true); }
  void achievementCompleteAlertDidClickedClose(AlertLayerBase& alert) { alert.hide(true); }
  // Shares to WeChat; the dialog stays.
  void achievementCompleteAlertDidClickedShare(AlertLayerBase& alert);
};

}  // namespace mj
