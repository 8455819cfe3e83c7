/*
 * Gathers the registration of the gift-package dialogs into one call, so start-up code needs no
 * knowledge of the single classes. Each class supplies its own view names and factories, and no
 * dialog is built here.
 */
#include "ui/views/package/PackageViews.h"

#include "ui/views/package/BeanPackageAlertLayer.h"
#include "ui/views/package/FiveDaysPackageAlertLayer.h"
#include "ui/views/package/FuDaiPackageAlertLayer.h"
#include "ui/views/package/GeneralPackageAlertLayer.h"
#include "ui/views/package/NewbieSignAlertLayer.h"
#include "ui/views/package/PackageAlertLayer.h"
#include "ui/views/package/PackageReturnAlertLayer.h"
#include "ui/views/package/PackageTreasureAlertLayer.h"
#include "ui/views/package/SingleGoodsOfferAlertLayer.h"
#include "ui/views/package/SpecialPackageAlertLayer.h"
#include "ui/views/package/XingYunPackageAlertLayer.h"

namespace mj {

void PackageViews::registerViews() {
  // One class serves three view names here, one for each of its kinds, so the calls below don't
  // map one to one onto names.
  SingleGoodsOfferAlertLayer::registerViews();
  FuDaiPackageAlertLayer::registerViews();
  BeanPackageAlertLayer::registerView();
  FiveDaysPackageAlertLayer::registerView();
  GeneralPackageAlertLayer::registerView();
  PackageTreasureAlertLayer::registerView();
  XingYunPackageAlertLayer::registerView();
  PackageReturnAlertLayer::registerView();
  PackageAlertLayer::registerView();
  SpecialPackageAlertLayer::registerView();
  NewbieSignAlertLayer::registerView();
}

}  // namespace mj
