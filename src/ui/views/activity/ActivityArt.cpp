#include "ui/views/activity/ActivityArt.h"

#include "services/configs/PlistResConfig.h"
#include "ui/uikit/KitAtlas.h"

namespace mj {

// The centre's frames, buttons and badges come from the dialog, button and home atlases.
void ActivityArt::load() {
  KitAtlas::addPlist(kAtlas);
  KitAtlas::addPlist(PlistResConfig::ALERT_PLIST);
  KitAtlas::addPlist(PlistResConfig::BUTTON_PLIST);
  KitAtlas::addPlist(PlistResConfig::HOME_PLIST);  // the red point and the bubble
}

}  // namespace mj
