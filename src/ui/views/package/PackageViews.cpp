#include "ui/views/package/PackageViews.h"

#include "ui/views/package/BeanPackageAlertLayer.h"
#include "ui/views/package/FuDaiPackageAlertLayer.h"
#include "ui/views/package/SingleGoodsOfferAlertLayer.h"

namespace mj {

void PackageViews::registerViews() {
  SingleGoodsOfferAlertLayer::registerViews();
  FuDaiPackageAlertLayer::registerViews();
  BeanPackageAlertLayer::registerView();
}

}  // namespace mj
