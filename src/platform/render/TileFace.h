#pragma once
#include <string>

#include "platform/render/Image.h"

namespace pf {

// Mahjong tile faces drawn from the font, so a table is readable without any tile art. Tile ids are
// the game's: 1-9 characters, 10-18 bamboo, 19-27 dots (a Chinese numeral over the suit character),
// 28-34 winds and dragons, 35-42 flowers (the tile's name).
class TileFace {
 public:
  static constexpr int kDefaultWidth = 60;
  static constexpr int kDefaultHeight = 84;

  static bool isTile(int tileId) { return tileId >= 1 && tileId <= 42; }
  // Ivory face with the tile's characters; an unknown id gives a face without characters.
  static Image create(int tileId, int width = kDefaultWidth, int height = kDefaultHeight);
  // The tile id of a tile-face frame name such as "majiang_1_5wan.png" or "majiang_3_baiban.png"
  // (image number, the tile's icon word); 0 for any other name.
  static int tileIdForFrameName(const std::string& frameName);
};

}  // namespace pf
