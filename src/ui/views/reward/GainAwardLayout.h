#pragma once
#include <optional>
#include <vector>

#include "platform/base/Geometry.h"

namespace mj {

// Where the award dialog puts things on a screen: the normal and the VIP group of item cells
// side by side (or one centred), the title line above them and the confirm button below.
struct GainAwardLayout {
  static constexpr float kCell = 120;
  static constexpr float kColumnGap = 35;
  static constexpr float kRowGap = 30;
  static constexpr float kBlockBelowCentre = 60;
  static constexpr float kLeastHalfGap = 40;
  static constexpr float kHalfGapBase = 217.5f;

  int rows = 0;
  int columns = 0;
  float groupWidth = 0;   // W
  float groupHeight = 0;  // H
  float halfGap = 0;      // G
  float separator = 0;    // s: 25 for one row, 10 for several
  float blockMiddle = 0;  // y of the block's middle
  float titleY = 0;       // T
  float buttonTop = 0;
  std::optional<pf::Rect> normalGroup;
  std::optional<pf::Rect> vipGroup;
  std::vector<pf::Vec2> normalCells;  // cell centres, row by row from the top left
  std::vector<pf::Vec2> vipCells;

  static GainAwardLayout make(int normalCount, int vipCount, pf::Size screen);
};

}  // namespace mj
