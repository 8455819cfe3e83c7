#pragma once
#include "app/controllers/components/ControllerComponent.h"

namespace mj {

// Answers the buttons of the dialogs by their number.
// Attached to every controller; it offers no operation yet.
class AlertLayerProtocal : public ControllerComponent {
 public:
  AlertLayerProtocal() : ControllerComponent("AlertLayerProtocal") {}
};

}  // namespace mj
