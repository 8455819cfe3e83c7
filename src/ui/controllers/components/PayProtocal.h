#pragma once
#include <memory>
#include <optional>
#include <string>

#include "ui/controllers/components/ControllerComponent.h"
#include "services/models/goods/GoodsData.h"
#include "services/utils/BusPayload.h"
#include "services/models/pay/OrderData.h"
#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/NormalAlertLayer.h"
#include "ui/views/pay/PayTargets.h"

namespace mj {

// The payment flow: picking the pay type, the confirmation before paying, handing the purchase to
// the pay manager, and the result dialogs. It is itself the target of the dialogs it opens (the
// confirmation, the pay-type picker, the pay-failed and pay-success dialogs), through a target
// object that lives as long as the component, so their buttons never reach the controller's own
// dialog dispatch. The dialogs carry goods, pay type, reason and order; the component keeps nothing
// between calls.
//
// The pay-type picker's close is answered here (payTypePickerDidClickedClose); the controller
// carries no operation for it. The order updates that the pay manager announces end here too: the
// loading indicator goes and the result shows.
class PayProtocal : public ControllerComponent, public PaymentTarget {
 public:
  PayProtocal();

  // Buys one goods item: money-priced goods go through the payment flow, diamond-priced ones to the
  // diamond purchase confirmation; none, or goods with neither price, do nothing.
  void buyGoods(const std::shared_ptr<const GoodsData>& goods, bool direct, const std::string& reason) override;
  // Announces "didCancelPay" with the goods, then lets the screen add its own answer
  // (PayCancelTarget).
  void didCancelPay(const std::shared_ptr<const GoodsData>& goods, bool keepTableOffer = false);
  // Announces "didPaySuccussfulAndDone" with the goods.
  void didPaySuccussfulAndDone(const std::shared_ptr<const GoodsData>& goods);

  // Pays for the goods: without a pay type the recommended one is taken (none opens the picker);
  // test pay types always confirm first unless confirmed; the direct flag pays at once unless the
  // confirmation switch is on; without it a confirmation comes first. Nothing while payment is off.
  void payGoods(const std::shared_ptr<const GoodsData>& goods, std::optional<int> payType, bool direct,
                const std::string& reason, bool confirmed) override;
  // The confirmation dialog naming the pay type, the price in yuan and the goods; it remembers all
  // three (pay type and reason as its fields `payType` and `reason`).
  virtual NormalAlertLayerPtr showPayConfirmAlert(const std::shared_ptr<const GoodsData>& goods, int payType,
                                                  const std::string& reason);
  // The picker, its reason marked "_换"; for goods without any pay type the pay-failed dialog of a
  // failed order "不可支付" instead.
  AlertLayerBasePtr showPayTypePicker(const std::shared_ptr<const GoodsData>& goods, const std::string& reason) override;
  // The pay-failed dialog of the order; none (and a warning) without an order or its goods.
  virtual AlertLayerBasePtr showPayFailed(const OrderDataPtr& order);
  // The pay-success dialog of the order, reported to the native statistics in fen; none (and a
  // warning) without an order or its goods.
  virtual AlertLayerBasePtr showPaySuccessful(const OrderDataPtr& order);

  // A pay type chosen in a picker (or a quick-recharge dialog): pays and hides the dialog, or
  // toasts that the device cannot use it and leaves the dialog open. The package picker never hides.
  void payTypePickerDidSelectedPayType(AlertLayerBase& dialog, int payType);
  void packagePayTypePickerDidSelectedPayType(AlertLayerBase& dialog, int payType);
  // Retrying from the pay-failed dialog marks the order's reason "_失".
  void payFailDidSelectedPayType(AlertLayerBase& dialog, int payType);
  void payFailDidClosed(AlertLayerBase& dialog);
  void payTypePickerDidClickedClose(AlertLayerBase& picker);

  // The buttons of the confirmation, pay-failed and pay-success dialogs.
  void alertDidClickedLeft(AlertLayerBase& alert);
  void alertDidClickedRight(AlertLayerBase& alert);
  void alertDidClickedClose(AlertLayerBase& alert);

  // What the component's dialogs have as target.
  ViewTargetPtr getDialogTarget() const;

  void initEventListener() override;
  // Paid: the success dialog and a profile reload; failed: the failure dialog; submitted: a toast;
  // unknown: a toast a second later unless an answer came meanwhile.
  void handleDidUpdateOrderResult(const BusPayload& msg);

 private:
  class DialogTarget;

  // Pays with a chosen type; false (and a toast) when the device cannot use it.
  bool payWithChosenType(AlertLayerBase& dialog, int payType, const std::string& reason);
  void startPayment(const std::shared_ptr<const GoodsData>& goods, int payType, const std::string& reason);
  void adopt(const AlertLayerBasePtr& dialog);

  std::shared_ptr<DialogTarget> dialogTarget_;
};

}  // namespace mj
