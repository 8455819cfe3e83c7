#include "ui/views/hongbao/HongBaoViews.h"

#include "ui/views/hongbao/ShouQiHongBaoAnimAlertLayer.h"
#include "ui/views/hongbao/XinShouHongBaoAlertLayer.h"

namespace mj {

void HongBaoViews::registerViews() {
  XinShouHongBaoAlertLayer::registerView();
  ShouQiHongBaoAnimAlertLayer::registerView();
}

}  // namespace mj
