/*
 * Lays out the top discards by reusing the bottom area's slot-to-row and slot-to-column mapping,
 * turned round: column 1 stands at the right and rows climb away from the table centre, shrinking
 * as they go. Picture states, positions and depths are filled per slot, and a reset passes the
 * tile counts to narrowBothHandMode after the base reset.
 */
#include "ui/views/game/seat/top/TopOutCardsNode.h"

#include <algorithm>
#include <cmath>

#include "services/configs/DisplayConfig.h"
#include "services/configs/IdConfig.h"
#include "services/configs/MjConfig.h"
#include "ui/views/game/seat/bottom/BottomOutCardsNode.h"
#include "ui/views/game/seat/top/TopHandNode.h"

namespace mj {
namespace {

constexpr float kAreaY = 463;
constexpr int kRowLength = BottomOutCardsNode::kRowLength;

// Row 1 is nearest the table centre and largest.
float scaleOfRow(int row) {
  return TopOutCardsNode::kRowScale * static_cast<float>(std::pow(BottomOutCardsNode::kRowShrink, row - 1));
}
float rowHeight(int row) { return BottomOutCardsNode::kRowHeight * scaleOfRow(row); }

}  // namespace

TopOutCardsNode::TopOutCardsNode() { setDirection(kTopIndex); }

void TopOutCardsNode::initState() {
  // Column c shows the picture of screen column 8 − c; the block, left of column 7, shows C1.
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    // Columns past 7 belong to the block and are clamped, so column 8 gets the same picture as
    // column 7.
    const int column = std::min(BottomOutCardsNode::columnOf(slot), kRowLength);
    // Relies on the state constants lying in sequence: column 1 gets C7 and column 4 gets C4.
    infoList_[slot - 1].state = MjConfig::kTopOutFallShowC7State - (column - 1);
  }
}

void TopOutCardsNode::initPosInfo() {
  const float centre = BottomOutCardsNode::kTileStep * kRowLength * kRowScale / 2;
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    const int row = BottomOutCardsNode::rowOf(slot), column = BottomOutCardsNode::columnOf(slot);
    SlotRecord& record = infoList_[slot - 1];
    record.scale = scaleOfRow(row);
    record.x = centre + BottomOutCardsNode::kTileStep * static_cast<float>(4 - column) * record.scale;
    record.y = 0;
    for (int nearer = 1; nearer < row; ++nearer) record.y += rowHeight(nearer);
    // Nearer rows come on top, and within a row the middle column covers those beside it: over
    // columns 1 to 7, row 1 spans 31 to 34 and row 2 spans 21 to 24.
    record.zorder = (40 - 10 * row) + (column <= 4 ? column : 8 - column);
    record.tag = slot;
  }
  setContentSize(pf::Size(2 * centre, rowHeight(1) + rowHeight(2) + rowHeight(3) + 10));
  setAnchorPoint(pf::Vec2(0.5f, 0));
  setPosition(static_cast<float>(displayTable.cx), kAreaY);
}

void TopOutCardsNode::resetData(const OutDataArr& outs, const CardDataArr& wins, std::optional<int> breakpoint,
                                bool isBeWin) {
  OutCardsNodeBase::resetData(outs, wins, breakpoint, isBeWin);
  narrowBothHandMode(static_cast<int>(outs.size()), static_cast<int>(wins.size()));
}

std::shared_ptr<HandNodeBase> TopOutCardsNode::getHandNodeCardAnim() { return makeHandNodeCardAnim<TopHandNode>(); }

}  // namespace mj
