#pragma once
#include "ui/controllers/components/ControllerComponent.h"
#include "ui/uikit/AlertLayerBase.h"

namespace mj {

// Answers a goods pay dialog: one goods offered with a pay type and a reason, which the dialog
// gives back as its goods and its fields `payType` and `reason`. Attached to every controller.
class GoodsPayAlertProtocal : public ControllerComponent {
 public:
  GoodsPayAlertProtocal() : ControllerComponent("GoodsPayAlertProtocal") {}

  // Goods priced in yuan go to the payment flow with the dialog's pay type (its confirmation rules
  // apply); the dialog hides either way.
  virtual void goodsPayAlertDidClickedConfirm(AlertLayerBase& dialog);
  // The pay-type picker takes the dialog's place.
  virtual void goodsPayAlertDidClickedChangePayType(AlertLayerBase& dialog);
  // The purchase is given up: the dialog hides and the screen hears of the cancel.
  virtual void goodsPayAlertDidClickedClose(AlertLayerBase& dialog);
};

}  // namespace mj
