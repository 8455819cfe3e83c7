/*
 * Hands three atlas lists to KitAtlas; callers run it before making sprites by frame name.
 */
#include "ui/views/rank/RankArt.h"

#include "services/configs/PlistResConfig.h"
#include "ui/uikit/KitAtlas.h"

namespace mj {

void RankArt::load() {
  KitAtlas::addPlist(kAtlas);
  KitAtlas::addPlist("res/texture/button.plist");
  KitAtlas::addPlist(PlistResConfig::PROFILE_PLIST);
}

}  // namespace mj
