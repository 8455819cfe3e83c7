/*
 * Turns two item counts and a screen size into the fixed geometry of the award dialog, without
 * touching any node. Both groups share one grid shape, and title and button are then set from the
 * block's height and clamped to the screen.
 */
#include "ui/views/reward/GainAwardLayout.h"

#include <algorithm>

#include "services/utils/LayoutFunctions.h"

namespace mj {
namespace {

constexpr int kColumnsAlone = 5;
constexpr int kColumnsSideBySide = 2;
constexpr float kTitleAboveBlock = 200;
constexpr float kTitleBelowTop = 70;
constexpr float kButtonBelowBlock = 60;
constexpr float kLowestButtonTop = 90;

// Fills row by row from the top left. Columns must be above 0, which holds because make calls this
// only for a group that has items.
std::vector<pf::Vec2> cellsOf(const pf::Rect& group, int count, int columns) {
  std::vector<pf::Vec2> cells;
  const float step = GainAwardLayout::kCell + GainAwardLayout::kColumnGap;
  const float rowStep = GainAwardLayout::kCell + GainAwardLayout::kRowGap;
  for (int i = 0; i < count; ++i) {
    const int row = i / columns, column = i % columns;
    cells.emplace_back(group.getMinX() + column * step + GainAwardLayout::kCell / 2,
                       group.getMaxY() - row * rowStep - GainAwardLayout::kCell / 2);
  }
  return cells;
}

}  // namespace

GainAwardLayout GainAwardLayout::make(int normalCount, int vipCount, pf::Size screen) {
  GainAwardLayout out;
  // The larger count shapes both groups: 1 normal and 4 VIP items give two groups sized for 4.
  const int n = std::max(normalCount, vipCount);
  const float centreX = screen.width / 2;
  out.blockMiddle = screen.height / 2 - kBlockBelowCentre;
  if (n > 0) {
    const RowsAndColumns shape = BestRowAndColumn(normalCount > 0 && vipCount > 0 ? kColumnsSideBySide : kColumnsAlone, n);
    out.rows = shape.rows;
    out.columns = shape.columns;
    out.groupWidth = kCell * out.columns + kColumnGap * (out.columns - 1);
    out.groupHeight = (kCell + kRowGap) * out.rows;
  }
  // One column is 120 wide and leaves 97.5; two are 275 wide, which would give -57.5, so the least
  // gap of 40 applies.
  out.halfGap = std::max(kHalfGapBase - out.groupWidth, kLeastHalfGap);
  out.separator = out.rows > 1 ? 10 : 25;
  const float bottom = out.blockMiddle - out.groupHeight / 2;
  const bool both = normalCount > 0 && vipCount > 0;
  auto groupAt = [&](float left) { return pf::Rect(left, bottom, out.groupWidth, out.groupHeight); };
  if (normalCount > 0) {
    out.normalGroup = groupAt(both ? centreX - out.halfGap - out.groupWidth : centreX - out.groupWidth / 2);
    out.normalCells = cellsOf(*out.normalGroup, normalCount, out.columns);
  }
  if (vipCount > 0) {
    out.vipGroup = groupAt(both ? centreX + out.halfGap : centreX - out.groupWidth / 2);
    out.vipCells = cellsOf(*out.vipGroup, vipCount, out.columns);
  }
  // On a height of 720, one row gives title 575 and button 165. Three rows would give 725 and 15,
  // so the limits 650 and 90 apply.
  out.titleY = std::min(out.blockMiddle + out.groupHeight / 2 + kTitleAboveBlock, screen.height - kTitleBelowTop);
  out.buttonTop = std::max(out.blockMiddle - out.groupHeight / 2 - kButtonBelowBlock, kLowestButtonTop);
  return out;
}

}  // namespace mj
