#pragma once
#include "app/controllers/components/ControllerComponent.h"

namespace mj {

// The payment flow: paying for goods, the pay-type choice and the result dialogs.
// Attached to every controller; it offers no operation yet.
class PayProtocal : public ControllerComponent {
 public:
  PayProtocal() : ControllerComponent("PayProtocal") {}
};

}  // namespace mj
