#pragma once
#include "app/controllers/components/ControllerComponent.h"

namespace mj {

// Answers the diamond purchase confirmation (confirm, close).
// Attached to every controller; it offers no operation yet.
class GoodsBuyAlertProtocal : public ControllerComponent {
 public:
  GoodsBuyAlertProtocal() : ControllerComponent("GoodsBuyAlertProtocal") {}
};

}  // namespace mj
