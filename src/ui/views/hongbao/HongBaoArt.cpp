#include "ui/views/hongbao/HongBaoArt.h"

#include "services/configs/PlistResConfig.h"
#include "ui/uikit/KitAtlas.h"

namespace mj {

// The taken flag comes from the daily sign-in's atlas, the tabs from the button atlas and the
// question mark from the lobby's.
void HongBaoArt::load() {
  KitAtlas::addPlist(kAtlas);
  KitAtlas::addPlist(kDayWordsAtlas);
  KitAtlas::addPlist(kPackagePublicAtlas);
  KitAtlas::addPlist(PlistResConfig::PACKAGE_XSQD_PLIST);
  KitAtlas::addPlist(PlistResConfig::BUTTON_PLIST);
  KitAtlas::addPlist(PlistResConfig::ALERT_PLIST);
  KitAtlas::addPlist(PlistResConfig::HOME_PLIST);
}

}  // namespace mj
