#include "ui/views/activity/ActivityArt.h"

#include "services/configs/PlistResConfig.h"
#include "ui/uikit/KitAtlas.h"

namespace mj {

// The centre's frames and buttons come from the dialog and button atlases.
void ActivityArt::load() {
  KitAtlas::addPlist(kAtlas);
  KitAtlas::addPlist(PlistResConfig::ALERT_PLIST);
  KitAtlas::addPlist(PlistResConfig::BUTTON_PLIST);
}

}  // namespace mj
