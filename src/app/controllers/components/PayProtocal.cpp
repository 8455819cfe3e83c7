/*
 * Shows the result dialog of an order through the controller's alert layer, after a shared check
 * of the order and its goods. Callers get null when that check fails or there is no alert layer.
 */
#include "app/controllers/components/PayProtocal.h"

#include "app/controllers/ControllerBase.h"
#include "app/utils/Log.h"

namespace mj {
namespace {

// The operation name is used only in the warning, to tell which dialog was refused.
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

}  // namespace

AlertLayerBasePtr PayProtocal::showPayFailed(const OrderDataPtr& order) {
  const auto& alerts = getController().getAlertRootLayer();
  // The order is checked first, so a bad one is logged even without an alert layer; a missing
  // layer alone gives null with no warning.
  if (!hasGoods(order, "showPayFailed") || !alerts) return nullptr;
  return alerts->showPayFailedAlert(order);
}

AlertLayerBasePtr PayProtocal::showPaySuccessful(const OrderDataPtr& order) {
  const auto& alerts = getController().getAlertRootLayer();
  if (!hasGoods(order, "showPaySuccessful") || !alerts) return nullptr;
  return alerts->showPaySuccessAlert(order);
}

}  // namespace mj
