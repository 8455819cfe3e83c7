/*
 * Sets a card's text lines out in two columns, filled left then right from the top, with tighter
 * spacing as they grow in number.
 */
#include "ui/views/game/settle/SettleCellLineLayout.h"

namespace mj {

float SettleCellLineLayout::firstRowDrop(int lines) {
  if (lines <= 2) return 38;
  if (lines <= 4) return 30;
  return 18;
}

void SettleCellLineLayout::place(pf::Node& panel, const std::vector<pf::NodePtr>& lines, float leftX, float rightGap) {
  const int n = static_cast<int>(lines.size());
  if (n == 0) return;
  const pf::Size size = panel.getContentSize();
  float y = size.height - firstRowDrop(n);
  // A single line is centred in the panel instead of taking the left column.
  if (n == 1) {
    lines[0]->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    lines[0]->setPosition(size.width / 2, y);
    panel.addChild(lines[0]);
    return;
  }
  const float gap = n >= 5 ? kDenseRowGap : kRowGap;
  for (int i = 0; i < n; ++i) {
    const bool left = i % 2 == 0;
    // Each even index opens a row, so five lines make three rows, the last with its left half
    // only.
    if (left && i > 0) y -= gap;
    lines[i]->setAnchorPoint(pf::Vec2(0, 0.5f));
    lines[i]->setPosition(left ? leftX : size.width / 2 + rightGap, y);
    panel.addChild(lines[i]);
  }
}

}  // namespace mj
