#pragma once
#include <vector>

#include "platform/engine/Node.h"

namespace mj {

// Places the short lines of a card's special panel in two columns: odd lines on the left, even
// lines on the right, a new row for every odd line after the first. The rows sit higher in the
// panel and closer together the more lines there are; a single line is centred.
class SettleCellLineLayout {
 public:
  static constexpr float kRowGap = 30, kDenseRowGap = 25;

  // The y of the first row below the panel's top for that many lines.
  static float firstRowDrop(int lines);
  // Adds the lines to the panel; the left column starts at leftX, the right one at width / 2 + rightGap.
  static void place(pf::Node& panel, const std::vector<pf::NodePtr>& lines, float leftX, float rightGap);
};

}  // namespace mj
