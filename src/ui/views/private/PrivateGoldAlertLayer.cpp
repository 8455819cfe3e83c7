/*
 * Turns the right button of a NormalAlertLayer text dialog into a settle button that reports to a
 * GoldAlertSettleTarget; nothing here closes the dialog.
 */
#include "ui/views/private/PrivateGoldAlertLayer.h"

#include "ui/uikit/AlertViewRegistry.h"

namespace mj {

PrivateGoldAlertLayerPtr PrivateGoldAlertLayer::create(const pf::Table& params) {
  return createDebtDialog<PrivateGoldAlertLayer>(params);
}

void PrivateGoldAlertLayer::registerView() {
  AlertViewRegistry::registerView("PrivateGoldAlertLayer",
                                  [](const AlertViewArgs& args) -> AlertLayerBasePtr { return create(args.params); });
}

// The right button settles instead of answering as a plain text dialog.
void PrivateGoldAlertLayer::initLayout(const pf::Table& row) {
  // The base layout runs first so that the listener set below replaces its own; without a right
  // button nothing is rewired.
  NormalAlertLayer::initLayout(row);
  if (const VKButtonPtr& settle = getRightButton()) {
    settle->setClickedListener([this](VKButton&, bool) { settleOnClicked(); });
  }
}

void PrivateGoldAlertLayer::settleOnClicked() {
  if (auto target = target_.as<GoldAlertSettleTarget>()) target->goldAlertDidClickedSettle(*this);
}

}  // namespace mj
