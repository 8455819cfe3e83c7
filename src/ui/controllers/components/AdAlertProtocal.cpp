/*
 * Answers the advert's buttons: confirm buys the dialog's goods and then hides it, while cancel
 * hands the dialog to AlertLayerProtocal to resume the start chain.
 */
#include "ui/controllers/components/AdAlertProtocal.h"

#include "ui/controllers/ControllerBase.h"
#include "ui/controllers/components/AlertLayerProtocal.h"
#include "ui/controllers/components/PayProtocal.h"

namespace mj {

void AdAlertProtocal::AdAlertDidClickedConfirm(AlertLayerBase& alert) {
  // Holds the dialog until the hide below, whatever the purchase does to it.
  const auto keepAlive = alert.shared_from_this();
  if (auto* pay = getController().findComponent<PayProtocal>()) {
    pay->buyGoods(AlertLayerProtocal::goodsOf(alert), true, "商品推荐");
  }
  alert.hide(true);
}

void AdAlertProtocal::AdAlertDidClickedCancel(AlertLayerBase& alert) { AlertLayerProtocal::resumeStartChain(alert); }

}  // namespace mj
