/*
 * Carries a purchase from a buy request through pay-type choice and confirmation to the pay
 * manager, then turns order updates into dialogs or toasts. Requests that need the player's
 * decision stop at a dialog; its button handler reads goods, pay type and reason back from that
 * dialog and re-enters payGoods. Once a payment has started, the rest arrives through the order
 * event, which also removes the loading indicator. Since state travels on the dialogs and orders,
 * each dialog has to be filled and given the shared target before its buttons can work.
 */
#include "ui/controllers/components/PayProtocal.h"

#include <cmath>

#include "ui/controllers/components/AlertLayerProtocal.h"
#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "ui/controllers/ControllerBase.h"
#include "services/models/goods/GoodsManager.h"
#include "services/models/pay/OrderStatus.h"
#include "services/models/pay/PayManager.h"
#include "services/models/st/STManager.h"
#include "services/models/user/UserManager.h"
#include "ui/uikit/AlertFieldSource.h"
#include "ui/uikit/AlertGoodsSource.h"
#include "ui/uikit/AlertViewArgs.h"
#include "ui/views/pay/PayTypePickerTargets.h"
#include "services/utils/AppMiddleManager.h"
#include "services/utils/Log.h"
#include "services/utils/MsgManager.h"
#include "services/utils/NodeHelpers.h"
#include "services/utils/TextFunctions.h"
#include "ui/controllers/components/PayCancelTarget.h"
#include "ui/views/ToastRootLayer.h"
#include "platform/base/TableReader.h"
#include "ui/views/pay/PayAlertOpeners.h"
#include "ui/views/system/SystemAlertOpeners.h"

namespace mj {
namespace {

// Guards the result dialogs, which read the order's goods without checking again. The operation
// name only serves the log line, so a refused call can be traced to its caller.
bool hasGoods(const OrderDataPtr& order, const char* operation) {
  if (!order) {
    printInfo("Warning: PayProtocal:%s without an order", operation);
    return false;
  }
  if (!order->getGoodsData()) {
    printInfo("Warning: PayProtocal:%s order without goods", operation);
    return false;
  }
  return true;
}

std::shared_ptr<PayManager> payManager() { return gMgr().getPayManager(); }

// Measured in fen, not yuan. It only has to absorb rounding noise: 0.29 * 100 gives
// 28.999999999999996, which the allowance lifts past 29 before the floor. A real fraction such as
// 28.5 fen still rounds down to 28, so keep the value far below one fen.
constexpr double kFenTolerance = 1e-6;

// The native statistics' source code of a pay type.
int paySource(std::optional<int> payType) {
  // A missing pay type becomes 0, which has no case, so it shares code 26 with every type not
  // listed here.
  switch (payType.value_or(0)) {
    case 1: return 21;
    case 2: return 22;
    case 4: return 23;
    case 8: return 24;
    case 16: return 25;
    default: return 26;
  }
}

// The dialog's goods and fields are read as every dialog answer reads them.
std::shared_ptr<const GoodsData> goodsOf(const AlertLayerBase& dialog) { return AlertLayerProtocal::goodsOf(dialog); }

pf::Table fieldOf(const AlertLayerBase& dialog, const char* name) { return AlertLayerProtocal::fieldOf(dialog, name); }

// A reason that is absent, not a string or empty becomes kUnknownReason, so callers can append
// suffixes or report it without checking.
std::string reasonOf(const AlertLayerBase& dialog) {
  const pf::Table reason = fieldOf(dialog, "reason");
  return reason.is_string() && !reason.get<std::string>().empty() ? reason.get<std::string>()
                                                                   : PayProtocal::kUnknownReason;
}

// An empty result is meaningful to payGoods: it makes it look up the recommended type instead of
// using a chosen one.
std::optional<int> payTypeOf(const AlertLayerBase& dialog) {
  const pf::Table payType = fieldOf(dialog, "payType");
  return payType.is_number() ? std::optional<int>(payType.get<int>()) : std::nullopt;
}

// The order a result dialog carries in its parameters.
pf::Table orderOf(const AlertLayerBase& dialog) {
  // Falls back to an empty object so that callers can ask for `reason` or `payType` with a
  // default, even when the dialog has no order.
  const pf::Table order = fieldOf(dialog, "orderData");
  return order.is_object() ? order : pf::Table::object();
}

// Covers the failure dialog as well as the two success dialogs. Handlers meant for success alone
// therefore have to exclude kPayFailed themselves or deal with it earlier.
bool isResultDialog(int id) {
  return id == AlertId::kPayFailed || id == AlertId::kDirectBillingBuySuccess || id == AlertId::kReferencBillingBuySuccess;
}

pf::Table firstGift(const std::shared_ptr<const GoodsData>& goods) {
  return goods ? gMgr().getGoodsManager()->isHaveFirstGift(*goods) : false;
}

// An absent number turns into an empty table, so the statistics receive no value rather than an
// invented 0.
pf::Table optionalValue(std::optional<int> value) { return value ? pf::Table(*value) : pf::Table(); }

}  // namespace

// Forwards the buttons of the component's dialogs to the component.
class PayProtocal::DialogTarget : public AlertClickedLeftTarget,
                                  public AlertClickedRightTarget,
                                  public AlertClickedCloseTarget,
                                  public PayTypePickerLayerTarget,
                                  public PayFailTarget {
 public:
  // Keeps a plain reference back to the component, so no button may be forwarded through this
  // object once the component is destroyed.
  explicit DialogTarget(PayProtocal& pay) : pay_(pay) {}
  void payTypePickerDidSelectedPayType(AlertLayerBase& picker, const PayTypeData& payType) override {
    pay_.payTypePickerDidSelectedPayType(picker, payType.getId());
  }
  void payTypePickerDidClickedClose(AlertLayerBase& picker) override { pay_.payTypePickerDidClickedClose(picker); }
  void payFailDidSelectedPayType(AlertLayerBase& dialog, const PayTypeData& payType) override {
    pay_.payFailDidSelectedPayType(dialog, payType.getId());
  }
  void payFailDidClosed(AlertLayerBase& dialog) override { pay_.payFailDidClosed(dialog); }
  void alertDidClickedLeft(AlertLayerBase& alert, VKButton&) override { pay_.alertDidClickedLeft(alert); }
  void alertDidClickedRight(AlertLayerBase& alert, VKButton&) override { pay_.alertDidClickedRight(alert); }
  void alertDidClickedClose(AlertLayerBase& alert, pf::Node*) override { pay_.alertDidClickedClose(alert); }

 private:
  PayProtocal& pay_;
};

// The target is built while the component is still under construction; that works because its
// constructor only stores the reference and calls nothing on it.
PayProtocal::PayProtocal() : ControllerComponent("PayProtocal"), dialogTarget_(std::make_shared<DialogTarget>(*this)) {}

ViewTargetPtr PayProtocal::getDialogTarget() const { return dialogTarget_; }

// Accepts null, so the result of a dialog opener can be passed on unchecked.
void PayProtocal::adopt(const AlertLayerBasePtr& dialog) {
  if (dialog) dialog->setTarget(dialogTarget_);
}

// Money wins over diamonds: goods with price 6 and diamond 60 enter the payment flow and never
// reach the diamond dialog. The alert layer is only required on the diamond path here.
void PayProtocal::buyGoods(const std::shared_ptr<const GoodsData>& goods, bool direct, const std::string& reason) {
  if (!goods) return;
  const auto alerts = getController().getAlertRootLayer();
  if (goods->getPrice() > 0) {
    payGoods(goods, std::nullopt, direct, reason, false);
  } else if (goods->getDiamond() > 0 && alerts) {
    PayAlertOpeners(*alerts).showGoodsBuyAlert(goods, reason);
  }
}

// The message goes out before the screen's own answer, so bus listeners are told first. A
// controller that does not implement PayCancelTarget makes the cast null, and then the message is
// all that happens.
void PayProtocal::didCancelPay(const std::shared_ptr<const GoodsData>& goods, bool keepTableOffer) {
  sendMsg("didCancelPay", BusPayload(pf::Table::object(), goods));
  if (auto* screen = dynamic_cast<PayCancelTarget*>(&getController())) screen->didCancelPay(goods, keepTableOffer);
}

void PayProtocal::didPaySuccussfulAndDone(const std::shared_ptr<const GoodsData>& goods) {
  sendMsg("didPaySuccussfulAndDone", BusPayload(pf::Table::object(), goods));
}

void PayProtocal::initEventListener() {
  regHandler("kDidUpdateOrderResult", &PayProtocal::handleDidUpdateOrderResult);
}

void PayProtocal::handleDidUpdateOrderResult(const BusPayload& msg) {
  ControllerBase& controller = getController();
  // Hidden before the order is examined, so an update without an order or status still clears the
  // indicator that startPayment left showing.
  if (auto loading = controller.getLoadingRootLayer()) loading->hideLoading();
  const OrderDataPtr order = getOrderOf(msg);
  if (!order || !order->getStatus()) return;
  switch (*order->getStatus()) {
    case OrderStatus::kPaySucceeded:
      showPaySuccessful(order);
      controller.reloadProfile();
      break;
    case OrderStatus::kPayFailed:
      showPayFailed(order);
      break;
    case OrderStatus::kSubmitOrderSucceeded:
      controller.addToast("订单已提交成功，正在处理支付结果！", 1.5);
      break;
    case OrderStatus::kSubmitOrderFailed:
      // The text is stored in the order itself and has to be there before the dialog opens,
      // because the dialog is built from the order. A message already present is kept.
      if (order->getErrorMsg().empty()) order->setErrorMsg("网络错误");
      showPayFailed(order);
      break;
    case OrderStatus::kSubmitOrderUnkown:
      // On the controller node, so a screen change cancels it; an answer within the second does too.
      NodeHelpers::performWithDelay(controller, [&controller, order] {
        // The lambda shares the order object, so this reads the status as it stands after the
        // delay, not as it was when the update arrived.
        if (order->getStatus() == OrderStatus::kSubmitOrderUnkown) {
          controller.addToast("支付结果未知！如果已支付，但是道具未到账，请联系客服", 5);
        }
      }, 1);
      break;
    default:
      break;
  }
}

// Dialog answers come back in here with more filled in: the picker supplies a pay type, the
// confirmation supplies the type and sets `confirmed`. A request may thus pass through several
// times before it reaches startPayment.
void PayProtocal::payGoods(const std::shared_ptr<const GoodsData>& goods, std::optional<int> payType, bool direct,
                           const std::string& reason, bool confirmed) {
  auto pay = payManager();
  if (!pay->isOpen() || !goods) return;
  if (!payType) {
    const std::optional<int> recommended = pay->getGoodsRecommendPayType(*goods);
    if (!recommended) {
      showPayTypePicker(goods, reason);
      return;
    }
    // Any one condition is enough to ask first, so `direct` skips the question only for a non-test
    // type with the confirmation switch off. `confirmed` is not consulted on this path, since no
    // type was given that could have been confirmed.
    if (PayManager::isTestPayType(*recommended) || !direct || pay->smsIsNeedConfirm()) {
      showPayConfirmAlert(goods, *recommended, reason);
      return;
    }
    payType = recommended;
  } else if (!confirmed && (PayManager::isTestPayType(*payType) || pay->smsIsNeedConfirm())) {
    // With an explicit type `direct` plays no part: a type picked by the player is paid at once
    // unless it is a test type or the switch is on.
    showPayConfirmAlert(goods, *payType, reason);
    return;
  }
  startPayment(goods, *payType, reason);
}

void PayProtocal::startPayment(const std::shared_ptr<const GoodsData>& goods, int payType, const std::string& reason) {
  ControllerBase& controller = getController();
  // Shown before the pay manager is called, so that a result announced during the call finds the
  // indicator up and can remove it. After a successful start it stays until
  // handleDidUpdateOrderResult hides it.
  if (auto loading = controller.getLoadingRootLayer()) loading->showPayLoading();
  const PayManager::PayStart start = payManager()->payGoods(goods, payType, reason);
  if (start.started) return;
  if (auto loading = controller.getLoadingRootLayer()) loading->hideLoading();
  // A start that failed after an order existed can offer the failure dialog with its retry;
  // without an order there is only a message to toast.
  if (start.order) {
    showPayFailed(start.order);
  } else {
    controller.addToast(start.message, ToastRootLayer::kDefaultDuration);
  }
}

NormalAlertLayerPtr PayProtocal::showPayConfirmAlert(const std::shared_ptr<const GoodsData>& goods, int payType,
                                                     const std::string& reason) {
  const auto& alerts = getController().getAlertRootLayer();
  if (!alerts || !goods) return nullptr;
  // The `payType` given here is the display name for the text, while the field of the same name
  // set below is the numeric type. payTypeOf accepts only a number, so the two must not be
  // swapped.
  auto dialog = alerts->addAlertLayerWithConfig(AlertId::kRechargeSecondaryConfirmation,
                                                {{"payType", payManager()->getPayTypeName(payType)},
                                                 {"price", numberText(goods->getPrice()) + "元"},
                                                 {"goodsName", goods->getName()}});
  if (!dialog) return nullptr;
  // These three values are all that alertDidClickedRight has to resume the purchase with; leaving
  // out the pay type would send it back to the recommended one.
  dialog->setGoodsData(goods);
  dialog->setField("payType", payType);
  dialog->setField("reason", reason);
  adopt(dialog);
  return dialog;
}

AlertLayerBasePtr PayProtocal::showPayTypePicker(const std::shared_ptr<const GoodsData>& goods, const std::string& reason) {
  const auto& alerts = getController().getAlertRootLayer();
  if (!alerts || !goods) return nullptr;
  if (goods->getSupportPayTypeList().empty()) {
    // No payment was attempted, so an order is made up to drive the ordinary failure dialog, with
    // "--" as its id. It holds its own copy of the goods, which also satisfies the goods check in
    // showPayFailed.
    auto order = std::make_shared<OrderData>(std::make_shared<GoodsData>(*goods), "不可支付");
    order->setOrderId("--");
    order->setStatus(OrderStatus::kPayFailed);
    order->setPrice(goods->getPrice());
    order->setReason(reason);
    auto dialog = showPayFailed(order);
    // The statistics get kCallPayFailed, whereas the order shown to the player has kPayFailed. The
    // reason is reported without a suffix because no picker was opened.
    if (auto* st = gVKSTMgr()) st->stLEPayOrderStatus(reason, goods->getId(), goods->getPrice(), "--", OrderStatus::kCallPayFailed,
                                   nullptr, order->getErrorMsg(), nullptr, nullptr, firstGift(goods));
    return dialog;
  }
  // The suffix travels with the picker: reason "shop" is stored as "shop_换", and
  // payTypePickerDidSelectedPayType passes that on as the reason of the payment.
  auto picker = AlertRootLayer::createView(
      "PayTypePickerLayer", {std::nullopt, {{"reason", reason + "_换"}}, goods});
  if (!picker) return nullptr;
  alerts->pushAlertLayer(picker);
  adopt(picker);
  return picker;
}

AlertLayerBasePtr PayProtocal::showPayFailed(const OrderDataPtr& order) {
  const auto& alerts = getController().getAlertRootLayer();
  if (!hasGoods(order, "showPayFailed") || !alerts) return nullptr;
  auto dialog = PayAlertOpeners(*alerts).showPayFailedAlert(order);
  adopt(dialog);
  return dialog;
}

AlertLayerBasePtr PayProtocal::showPaySuccessful(const OrderDataPtr& order) {
  const auto& alerts = getController().getAlertRootLayer();
  if (!hasGoods(order, "showPaySuccessful") || !alerts) return nullptr;
  auto dialog = PayAlertOpeners(*alerts).showPaySuccessAlert(order);
  adopt(dialog);
  // hasGoods has already ensured that the goods exist. The payment is reported even if the opener
  // returned no dialog, but not when the alert layer itself is missing.
  const auto& goods = order->getGoodsData();
  // Whole fen, rounded down; the small allowance keeps a price such as 0.29 yuan, which a double
  // holds as a hair below, at 29 fen.
  const int fen = static_cast<int>(std::floor(goods->getPrice() * 100 + kFenTolerance));
  gAppMiddleMgr().st_pay(fen, paySource(order->getPayType()), goods->getId(), 1, fen);
  return dialog;
}

// True means that the device supports the type and the request was handed to payGoods, not that a
// payment started: a confirmation may still follow, or payment may be switched off.
bool PayProtocal::payWithChosenType(AlertLayerBase& dialog, int payType, const std::string& reason) {
  if (!payManager()->enablePayType(payType)) {
    getController().addToast("您的设备不支持" + payManager()->getPayTypeName(payType), ToastRootLayer::kDefaultDuration);
    return false;
  }
  payGoods(goodsOf(dialog), payType, false, reason, false);
  return true;
}

void PayProtocal::payTypePickerDidSelectedPayType(AlertLayerBase& dialog, int payType) {
  if (payWithChosenType(dialog, payType, reasonOf(dialog))) dialog.hide(true);
}

// The result is ignored on purpose of the dialog staying open in both cases, whether the type was
// accepted or refused.
void PayProtocal::packagePayTypePickerDidSelectedPayType(AlertLayerBase& dialog, int payType) {
  payWithChosenType(dialog, payType, reasonOf(dialog));
}

void PayProtocal::payFailDidSelectedPayType(AlertLayerBase& dialog, int payType) {
  // The reason comes from the failed order rather than from the dialog's own field. "shop" becomes
  // "shop_失"; an earlier suffix is not stripped, so "shop_换" becomes "shop_换_失".
  const pf::Table order = orderOf(dialog);
  const std::string reason = order.value("reason", std::string());
  if (payWithChosenType(dialog, payType, (reason.empty() ? kUnknownReason : reason) + "_失")) dialog.hide(true);
}

// Giving up after a failure counts as cancelling the payment. The table flag keeps its default of
// false, so table screens may follow with their own move or offer.
void PayProtocal::payFailDidClosed(AlertLayerBase& dialog) {
  didCancelPay(goodsOf(dialog));
  dialog.hide(true);
}

void PayProtocal::payTypePickerDidClickedClose(AlertLayerBase& picker) {
  picker.hide(true);
  didCancelPay(goodsOf(picker));
}

void PayProtocal::alertDidClickedLeft(AlertLayerBase& alert) {
  // Hiding the dialog or running listeners may release its other owners; this reference keeps it
  // valid until the method returns.
  const auto keepAlive = alert.shared_from_this();
  const auto goods = goodsOf(alert);
  const int id = alert.getId().value_or(0);
  if (id == AlertId::kRechargeSecondaryConfirmation) {
    if (auto* st = gVKSTMgr()) st->stLESecondaryConfirmClosed(gMgr().getUserManager()->getDiamond().value_or(0), reasonOf(alert),
                                           goods ? pf::Table(goods->getId()) : pf::Table(), "取消",
                                           optionalValue(payTypeOf(alert)));
    didCancelPay(goods);
  } else if (isResultDialog(id) && id != AlertId::kPayFailed) {
    if (auto* st = gVKSTMgr()) st->stLEBuyAlertClosed(orderOf(alert).value("reason", pf::Table()), goods ? pf::Table(goods->getId()) : pf::Table(),
                                   "VIP特权");
    didPaySuccussfulAndDone(goods);
    if (auto alerts = getController().getAlertRootLayer())
      SystemAlertOpeners(*alerts).showVipAlertLayer(pf::Table::object());
    return;  // the success stays under the VIP dialog
  }
  alert.hide(true);
}

void PayProtocal::alertDidClickedRight(AlertLayerBase& alert) {
  const auto keepAlive = alert.shared_from_this();
  const auto goods = goodsOf(alert);
  const int id = alert.getId().value_or(0);
  if (id == AlertId::kRechargeSecondaryConfirmation) {
    const std::optional<int> payType = payTypeOf(alert);
    if (auto* st = gVKSTMgr()) st->stLESecondaryConfirmClosed(gMgr().getUserManager()->getDiamond().value_or(0), reasonOf(alert),
                                           goods ? pf::Table(goods->getId()) : pf::Table(), "确定",
                                           optionalValue(payType));
    // Hidden first, so whatever payGoods opens next does not appear together with the old
    // confirmation. The reason is still read from the dialog afterwards, which relies on
    // keepAlive.
    alert.hide(true);
    // Passing true for `confirmed` ends the loop: with false, a test pay type would bring up the
    // same confirmation again after each press.
    payGoods(goods, payType, false, reasonOf(alert), true);
    return;
  }
  if (id == AlertId::kPayFailed) {
    // Retries with the failed order's own type. If that is not a number, payGoods picks the
    // recommended type, and because `direct` is false it asks for confirmation or opens the
    // picker.
    const pf::Table order = orderOf(alert);
    const std::string reason = order.value("reason", std::string());
    const pf::Table payType = order.value("payType", pf::Table());
    alert.hide(true);
    payGoods(goods, payType.is_number() ? std::optional<int>(payType.get<int>()) : std::nullopt, false,
             (reason.empty() ? kUnknownReason : reason) + "_失", false);
    return;
  }
  // The failure dialog has returned above, so only the success dialogs are recorded here.
  if (isResultDialog(id)) {
    if (auto* st = gVKSTMgr()) st->stLEBuyAlertClosed(orderOf(alert).value("reason", pf::Table()), goods ? pf::Table(goods->getId()) : pf::Table(),
                                   "确定");
  }
  alert.hide(true);
}

void PayProtocal::alertDidClickedClose(AlertLayerBase& alert) {
  const auto keepAlive = alert.shared_from_this();
  const int id = alert.getId().value_or(0);
  // Closing a success dialog ends the purchase just as its left button does, but without the VIP
  // offer; the other dialogs are simply hidden.
  if (isResultDialog(id) && id != AlertId::kPayFailed) {
    const auto goods = goodsOf(alert);
    if (auto* st = gVKSTMgr()) st->stLEBuyAlertClosed(orderOf(alert).value("reason", pf::Table()), goods ? pf::Table(goods->getId()) : pf::Table(),
                                   "关闭");
    didPaySuccussfulAndDone(goods);
  }
  alert.hide(true);
}

}  // namespace mj
