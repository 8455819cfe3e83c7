/*
 * Carries the payment dialog's buttons over to PayProtocal, reading goods, reason and pay type
 * from the dialog itself. Confirming pays, changing the type opens the picker and closing reports
 * a cancelled payment; the dialog hides in all three cases. PayProtocal is looked up on each
 * click, and without it the dialog only hides.
 */
#include "ui/controllers/components/GoodsPayAlertProtocal.h"

#include <optional>
#include <string>

#include "ui/controllers/ControllerBase.h"
#include "ui/controllers/components/AlertLayerProtocal.h"
#include "ui/controllers/components/PayProtocal.h"

namespace mj {
namespace {

std::string reasonOf(const AlertLayerBase& dialog) {
  const std::string reason = AlertLayerProtocal::reasonOf(dialog);
  return reason.empty() ? PayProtocal::kUnknownReason : reason;
}

std::optional<int> payTypeOf(const AlertLayerBase& dialog) {
  const pf::Table payType = AlertLayerProtocal::fieldOf(dialog, "payType");
  return payType.is_number_integer() ? std::optional<int>(payType.get<int>()) : std::nullopt;
}

}  // namespace

void GoodsPayAlertProtocal::goodsPayAlertDidClickedConfirm(AlertLayerBase& dialog) {
  const auto keepAlive = dialog.shared_from_this();
  const auto goods = AlertLayerProtocal::goodsOf(dialog);
  auto* pay = getController().findComponent<PayProtocal>();
  // Goods without a positive price never reach payment from here.
  if (goods && goods->getPrice() > 0 && pay) pay->payGoods(goods, payTypeOf(dialog), false, reasonOf(dialog), false);
  dialog.hide(true);
}

void GoodsPayAlertProtocal::goodsPayAlertDidClickedChangePayType(AlertLayerBase& dialog) {
  const auto keepAlive = dialog.shared_from_this();
  if (auto* pay = getController().findComponent<PayProtocal>()) {
    pay->showPayTypePicker(AlertLayerProtocal::goodsOf(dialog), reasonOf(dialog));
  }
  dialog.hide(true);
}

void GoodsPayAlertProtocal::goodsPayAlertDidClickedClose(AlertLayerBase& dialog) {
  // The goods are read after hide, so the dialog has to stay alive until the cancel has been
  // reported.
  const auto keepAlive = dialog.shared_from_this();
  dialog.hide(true);
  if (auto* pay = getController().findComponent<PayProtocal>()) pay->didCancelPay(AlertLayerProtocal::goodsOf(dialog));
}

}  // namespace mj
