/*
 * Each dialog registers itself; this only gathers the calls, so a further store dialog needs its
 * own line here.
 */
#include "ui/views/store/StoreViews.h"

#include "ui/views/public/AdAlertLayer.h"
#include "ui/views/public/BuySuccessfulAlertLayer.h"
#include "ui/views/public/GoodsBuyAlertLayer.h"

namespace mj {

void StoreViews::registerViews() {
  GoodsBuyAlertLayer::registerView();
  BuySuccessfulAlertLayer::registerView();
  AdAlertLayer::registerView();
}

}  // namespace mj
