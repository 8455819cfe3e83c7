#pragma once
#include "app/controllers/components/ControllerComponent.h"

namespace mj {

// Answers the rule button of the ranked-match dialogs.
// Attached to every controller; it offers no operation yet.
class RankmatchAlertProtocal : public ControllerComponent {
 public:
  RankmatchAlertProtocal() : ControllerComponent("RankmatchAlertProtocal") {}
};

}  // namespace mj
