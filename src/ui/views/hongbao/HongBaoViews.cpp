/*
 * Registers the five dialogs of this group in one call, which has to run before any of them is
 * opened by name; a further dialog needs its own line here.
 */
#include "ui/views/hongbao/HongBaoViews.h"

#include "ui/views/hongbao/BinFenPackageAlertLayer.h"
#include "ui/views/hongbao/ShouQiHongBaoAnimAlertLayer.h"
#include "ui/views/hongbao/TiXianJiLuAlertLayer.h"
#include "ui/views/hongbao/TiXianLiuChengAlertLayer.h"
#include "ui/views/hongbao/XinShouHongBaoAlertLayer.h"

namespace mj {

void HongBaoViews::registerViews() {
  XinShouHongBaoAlertLayer::registerView();
  BinFenPackageAlertLayer::registerView();
  ShouQiHongBaoAnimAlertLayer::registerView();
  TiXianJiLuAlertLayer::registerView();
  TiXianLiuChengAlertLayer::registerView();
}

}  // namespace mj
