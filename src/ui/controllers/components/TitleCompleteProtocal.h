#pragma once
#include "ui/controllers/components/ControllerComponent.h"
#include "ui/uikit/AlertLayerBase.h"

namespace mj {

// Answers the dialog of a gained title (confirm, share); its close is the controller's own.
// It also hears of new titles: the title check follows, and a player who wears none puts on the
// first. Attached to every controller.
class TitleCompleteProtocal : public ControllerComponent {
 public:
  static constexpr float kNewTitleDelay = 0.5f;

  TitleCompleteProtocal() : ControllerComponent("TitleCompleteProtocal") {}

  void titleCompleteAlertDidClickedConfirm(AlertLayerBase& alert) { alert.hide(true); }
  // Shares to WeChat; the dialog stays.
  void titleCompleteAlertDidClickedShare(AlertLayerBase& alert);

  void initEventListener() override;
  // Without a title worn the player puts on the first new one (101 when the push names none).
  void handleOnTitle(const BusPayload& msg);
};

}  // namespace mj
