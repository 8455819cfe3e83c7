#pragma once
#include "ui/controllers/components/ControllerComponent.h"
#include "ui/uikit/AlertLayerBase.h"

namespace mj {

// Answers the goods advert of the home screen (and the dialogs that reuse its close): the confirm
// buys the goods; cancel and close resume the start-up chain. Attached by the home controller.
class AdAlertProtocal : public ControllerComponent {
 public:
  AdAlertProtocal() : ControllerComponent("AdAlertProtocal") {}

  void AdAlertDidClickedConfirm(AlertLayerBase& alert);
  void AdAlertDidClickedCancel(AlertLayerBase& alert);
  void AdAlertDidClickedClose(AlertLayerBase& alert) { AdAlertDidClickedCancel(alert); }
};

}  // namespace mj
