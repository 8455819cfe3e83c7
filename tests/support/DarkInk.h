#pragma once
#include "platform/render/Image.h"
#include "support/ScreenBox.h"

namespace testsupport {

// The share (0 to 1) of dark pixels of a screenshot inside a node's box on screen, from `fromX` (0 to
// 1 of the box's width) rightwards. Text strokes cover a tenth of a label's box or more; a label
// whose text does not stand out from a light ground covers none.
inline double darkShare(const pf::Image& shot, const pf::Node& node, float fromX = 0) {
  const pf::Rect box = screenBox(node);
  int dark = 0, all = 0;
  for (int y = static_cast<int>(box.getMinY()); y < static_cast<int>(box.getMaxY()); ++y) {
    for (int x = static_cast<int>(box.getMinX() + box.size.width * fromX); x < static_cast<int>(box.getMaxX()); ++x, ++all) {
      const auto p = shot.pixel(x, shot.height() - 1 - y);
      dark += p.r + p.g + p.b < 3 * 128;
    }
  }
  return all ? static_cast<double>(dark) / all : 0;
}

}  // namespace testsupport
