#pragma once
#include "ui/controllers/components/AlertLayerProtocal.h"
#include "ui/controllers/components/ControllerComponent.h"

namespace mj {

// Answers the close of the newbie sign-in: the start-up chain goes on. Attached by the home
// controller.
class NewbieSignAlertProtocal : public ControllerComponent {
 public:
  NewbieSignAlertProtocal() : ControllerComponent("NewbieSignAlertProtocal") {}

  void newbieSignDidClickedClose(AlertLayerBase& alert) { AlertLayerProtocal::resumeStartChain(alert); }
};

}  // namespace mj
