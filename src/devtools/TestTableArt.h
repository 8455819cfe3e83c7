#pragma once
#include "platform/render/Sprite.h"

namespace mj {

// What the table render tests share: the table background, centred on the screen.
class TestTableArt {
 public:
  static pf::SpritePtr addTableBackground(pf::Node& window, int z = 0);
  // A dark backing over the whole screen, for the windows without the table background.
  static void addBacking(pf::Node& window, int z = 0);
};

}  // namespace mj
