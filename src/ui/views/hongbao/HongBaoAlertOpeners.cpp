/*
 * Opens the red-envelope dialogs on an alert root layer held by reference, which must outlive this
 * object. Plain dialogs are opened by alert id from configuration, the two with their own views by
 * view name with the caller's parameters.
 */
#include "ui/views/hongbao/HongBaoAlertOpeners.h"

#include "services/configs/AlertIdConfig.h"
#include "services/utils/AppMiddleManager.h"
#include "ui/uikit/ScreenContext.h"
#include "ui/uikit/ToastNode.h"

namespace mj {

NormalAlertLayerPtr HongBaoAlertOpeners::showHongBaoNotEnough() {
  return alerts_.addAlertLayerWithConfig(AlertId::kHongBaoNotEnough);
}

NormalAlertLayerPtr HongBaoAlertOpeners::showCopyHongBaoCode(const std::string& code) {
  if (!gAppMiddleMgr().device_copyString(code)) {
    // The toast needs a controller that is a screen; with another or none, a failed copy passes
    // without a message.
    if (const auto screen = std::dynamic_pointer_cast<ScreenContext>(alerts_.getController())) {
      screen->addToast("复制红包码失败", ToastNode::kDefaultDelay);
    }
  }
  return alerts_.addAlertLayerWithConfig(AlertId::kCopyHongBaoCode, {{"hongbaoCode", code}});
}

NormalAlertLayerPtr HongBaoAlertOpeners::showShouQiHongBaoRuleAlert() {
  return alerts_.addAlertLayerWithConfig(AlertId::kShouQiHongBaoRule);
}

NormalAlertLayerPtr HongBaoAlertOpeners::showHongBaoTiXianRuleAlert() {
  return alerts_.addAlertLayerWithConfig(AlertId::kHongBaoTiXianRule);
}

AlertLayerBasePtr HongBaoAlertOpeners::showXinShouHongBaoAlertLayer(const pf::Table& params) {
  // The view is found by its name, while the id given beside it is the kShouQiHongBaoAlertLayer
  // one.
  return alerts_.openView("XinShouHongBaoAlertLayer", {AlertId::kShouQiHongBaoAlertLayer, params, nullptr}, true);
}

AlertLayerBasePtr HongBaoAlertOpeners::showShouQiHongBaoAnimAlertLayer(const pf::Table& params) {
  // Opened without an alert id.
  return alerts_.openView("ShouQiHongBaoAnimAlertLayer", {std::nullopt, params, nullptr}, false);
}

}  // namespace mj
