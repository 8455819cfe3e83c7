/*
 * Forwards to the registerView of five view classes in turn, so a pay view added later needs its
 * own call here to be registered along with them.
 */
#include "ui/views/pay/PayViews.h"

#include "ui/views/pay/PayFailAlertLayer.h"
#include "ui/views/pay/PaySuccessAlertLayer.h"
#include "ui/views/pay/PayTypePickerLayer.h"
#include "ui/views/pay/QuickRechargeAlertLayer.h"
#include "ui/views/public/PaySuccessInfoNode.h"

namespace mj {

void PayViews::registerViews() {
  PayTypePickerLayer::registerView();
  PayFailAlertLayer::registerView();
  PaySuccessAlertLayer::registerView();
  QuickRechargeAlertLayer::registerView();
  PaySuccessInfoNode::registerView();
}

}  // namespace mj
