#include "ui/uikit/KitAtlas.h"

#include "ui/AppContext.h"
#include "ui/controllers/ControllerBase.h"
#include "ui/extensions/DisplayHelpers.h"
#include "platform/render/SpriteFrameCache.h"

namespace mj {

void KitAtlas::addPlist(const std::string& path) {
  // The running screen's controller keeps the atlas, so it is unloaded when the screen is left.
  if (AppContext* game = app()) {
    if (auto controller = game->getController()) {
      controller->addPlist(path);
      return;
    }
  }
  if (pf::SpriteFrameCache::getInstance().isSpriteFramesWithFileLoaded(path)) return;
  DisplayHelpers::addPVRSpriteFrames(path);
}

}  // namespace mj
