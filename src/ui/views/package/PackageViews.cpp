#include "ui/views/package/PackageViews.h"

#include "ui/views/package/FuDaiPackageAlertLayer.h"
#include "ui/views/package/NewbieSignAlertLayer.h"
#include "ui/views/package/PackageAlertLayer.h"
#include "ui/views/package/SingleGoodsOfferAlertLayer.h"
#include "ui/views/package/SpecialPackageAlertLayer.h"

namespace mj {

void PackageViews::registerViews() {
  SingleGoodsOfferAlertLayer::registerViews();
  FuDaiPackageAlertLayer::registerView();
  PackageAlertLayer::registerView();
  SpecialPackageAlertLayer::registerView();
  NewbieSignAlertLayer::registerView();
}

}  // namespace mj
