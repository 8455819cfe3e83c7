#pragma once
#include "ui/controllers/components/ControllerComponent.h"

namespace mj {

// Answers the goods payment dialog (confirm, change of pay type, close).
// Attached to every controller; it offers no operation yet.
class GoodsPayAlertProtocal : public ControllerComponent {
 public:
  GoodsPayAlertProtocal() : ControllerComponent("GoodsPayAlertProtocal") {}
};

}  // namespace mj
