#pragma once
#include "app/controllers/components/ControllerComponent.h"
#include "app/models/pay/OrderData.h"
#include "app/uikit/AlertLayerBase.h"

namespace mj {

// The payment flow: paying for goods, the pay-type choice and the result dialogs.
// Attached to every controller. So far it shows an order's result.
class PayProtocal : public ControllerComponent {
 public:
  PayProtocal() : ControllerComponent("PayProtocal") {}

  // The pay-failed dialog of the order; none (and a warning) without an order or its goods.
  virtual AlertLayerBasePtr showPayFailed(const OrderDataPtr& order);
  // The pay-success dialog of the order; none (and a warning) without an order or its goods.
  virtual AlertLayerBasePtr showPaySuccessful(const OrderDataPtr& order);
};

}  // namespace mj
