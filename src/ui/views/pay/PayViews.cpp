#include "ui/views/pay/PayViews.h"

#include "ui/views/pay/PayFailAlertLayer.h"
#include "ui/views/pay/PayTypePickerLayer.h"

namespace mj {

void PayViews::registerViews() {
  PayTypePickerLayer::registerView();
  PayFailAlertLayer::registerView();
}

}  // namespace mj
