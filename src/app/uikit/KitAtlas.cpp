#include "app/uikit/KitAtlas.h"

#include "app/extensions/DisplayHelpers.h"
#include "platform/render/SpriteFrameCache.h"

namespace mj {

void KitAtlas::addPlist(const std::string& path) {
  if (pf::SpriteFrameCache::getInstance().isSpriteFramesWithFileLoaded(path)) return;
  DisplayHelpers::addPVRSpriteFrames(path);
}

}  // namespace mj
