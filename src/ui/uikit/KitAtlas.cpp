#include "ui/uikit/KitAtlas.h"

#include "ui/uikit/AppContext.h"
#include "ui/uikit/extensions/DisplayHelpers.h"
#include "platform/render/SpriteFrameCache.h"

namespace mj {

void KitAtlas::addPlist(const std::string& path) {
  // The running screen's controller keeps the atlas, so it is unloaded when the screen is left.
  if (AppContext* game = app()) {
    if (auto screen = game->getScreen()) {
      screen->addPlist(path);
      return;
    }
  }
  if (pf::SpriteFrameCache::getInstance().isSpriteFramesWithFileLoaded(path)) return;
  DisplayHelpers::addPVRSpriteFrames(path);
}

}  // namespace mj
