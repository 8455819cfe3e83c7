#pragma once
#include "ui/controllers/components/ControllerComponent.h"
#include "ui/uikit/AlertLayerBase.h"

namespace mj {

// Answers the dialog of a gained title (confirm, share); its close is the controller's own.
// Attached to every controller.
class TitleCompleteProtocal : public ControllerComponent {
 public:
  TitleCompleteProtocal() : ControllerComponent("TitleCompleteProtocal") {}

  void titleCompleteAlertDidClickedConfirm(AlertLayerBase& alert) { alert.hide(true); }
  // Shares to WeChat; the dialog stays.
  void titleCompleteAlertDidClickedShare(AlertLayerBase& alert);
};

}  // namespace mj
