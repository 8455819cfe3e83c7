#pragma once
#include "ui/controllers/components/ControllerComponent.h"
#include "ui/uikit/AlertLayerBase.h"

namespace mj {

// The diamond purchase: answers its confirmation (confirm, close) and shows how the purchase went.
// Attached to every controller.
class GoodsBuyAlertProtocal : public ControllerComponent {
 public:
  GoodsBuyAlertProtocal() : ControllerComponent("GoodsBuyAlertProtocal") {}

  // With too few diamonds the diamond goods covering the shortfall are bought first (nothing when
  // there are none); the dialog hides either way.
  virtual void goodsBuyAlertDidClickedConfirm(AlertLayerBase& dialog);
  virtual void goodsBuyAlertDidClickedClose(AlertLayerBase& dialog) { dialog.hide(true); }

  void initEventListener() override;
  // The purchase's answer opens the success or failure dialog of its goods.
  void handleBuyGoods(const BusPayload& msg);
};

}  // namespace mj
