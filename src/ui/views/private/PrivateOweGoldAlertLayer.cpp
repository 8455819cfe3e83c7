/*
 * Supplies the debt dialog's creation, its registration by name, and a settle answer that reports
 * to a target interface of its own.
 */
#include "ui/views/private/PrivateOweGoldAlertLayer.h"

#include "ui/uikit/AlertViewRegistry.h"

namespace mj {

PrivateOweGoldAlertLayerPtr PrivateOweGoldAlertLayer::create(const pf::Table& params) {
  return createDebtDialog<PrivateOweGoldAlertLayer>(params);
}

void PrivateOweGoldAlertLayer::registerView() {
  AlertViewRegistry::registerView("PrivateOweGoldAlertLayer",
                                  [](const AlertViewArgs& args) -> AlertLayerBasePtr { return create(args.params); });
}

void PrivateOweGoldAlertLayer::settleOnClicked() {
  // A target that does not offer this interface is passed over, and the press has no effect here.
  if (auto target = target_.as<OweGoldAlertSettleTarget>()) target->oweGoldAlertLayerDidClickedSettle(*this);
}

}  // namespace mj
