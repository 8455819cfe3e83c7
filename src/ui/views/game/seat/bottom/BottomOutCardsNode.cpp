/*
 * Lays out the own seat's 30 discard slots by slot number alone: rowOf and columnOf turn a slot
 * into a grid place, and scaleOfRow sizes it. initState and initPosInfo write the results into
 * infoList_, where slot n sits at index n - 1. Filling the slots is left to the base class, which
 * resetData calls before narrowing the hand mode by the two tile counts.
 */
#include "ui/views/game/seat/bottom/BottomOutCardsNode.h"

#include <algorithm>
#include <cmath>

#include "services/configs/DisplayConfig.h"
#include "services/configs/IdConfig.h"
#include "services/configs/MjConfig.h"
#include "ui/views/game/seat/bottom/BottomHandNode.h"

namespace mj {
namespace {

constexpr int kGridSlots = 21;  // three rows of seven; 22-30 are the overflow columns
constexpr int kOverflowColumns = 3;
constexpr float kAreaY = 136;

float rowHeight(int row) { return BottomOutCardsNode::kRowHeight * BottomOutCardsNode::scaleOfRow(row); }

}  // namespace

// Slots count from 1. Slot 9 gives (9 - 1) / 7 + 1 = row 2, while overflow slot 25 gives (25 - 22)
// / 3 + 1 = row 2 as well.
int BottomOutCardsNode::rowOf(int slot) {
  return slot <= kGridSlots ? (slot - 1) / kRowLength + 1 : (slot - kGridSlots - 1) / kOverflowColumns + 1;
}

// Overflow columns start at 8, right after the row's seven: slot 22 is column 8 and slot 30 is
// column 10.
int BottomOutCardsNode::columnOf(int slot) {
  return slot <= kGridSlots ? (slot - 1) % kRowLength + 1 : (slot - kGridSlots - 1) % kOverflowColumns + 8;
}

// Row 3 keeps 0.95; each row further away is multiplied by the shrink once more, so row 1 comes to
// about 0.883.
float BottomOutCardsNode::scaleOfRow(int row) {
  return kRowScale * static_cast<float>(std::pow(kRowShrink, 3 - row));
}

BottomOutCardsNode::BottomOutCardsNode() {
  setDirection(kBottomIndex);
}

void BottomOutCardsNode::initState() {
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    // Tile states are read for seven columns only, so columns 8 to 10 reuse the state of column 7.
    const int column = std::min(columnOf(slot), kRowLength);
    infoList_[slot - 1].state = MjConfig::kBottomOutFallShowC1State + column - 1;
  }
}

void BottomOutCardsNode::initPosInfo() {
  const float centre = kTileStep * kRowLength * kRowScale / 2;
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    const int row = rowOf(slot), column = columnOf(slot);
    SlotRecord& record = infoList_[slot - 1];
    record.scale = scaleOfRow(row);
    // Offsets run from column 4, which keeps the middle of every row on the same x while the outer
    // tiles of the smaller far rows draw inwards.
    record.x = centre + static_cast<float>(column - 4) * kTileStep * record.scale;
    record.y = 0;
    // A row's y is the summed height of the rows nearer than it: 0 for row 3, about 46.6 for row 2
    // and 91.4 for row 1.
    for (int nearer = row + 1; nearer <= 3; ++nearer) record.y += rowHeight(nearer);
    // Nearer rows cover farther ones, and within a row tiles overlap towards column 4. Column 10
    // yields -2, so row 2 spans 18 to 24 and stays clear of row 1, which ends at 14.
    record.zorder = row * 10 + (column <= 4 ? column : 8 - column);
    record.tag = slot;
  }
  setContentSize(pf::Size(2 * centre, rowHeight(1) + rowHeight(2) + rowHeight(3) + 10));
  setAnchorPoint(pf::Vec2(0.5f, 0));
  setPosition(static_cast<float>(displayTable.cx), kAreaY);
}

void BottomOutCardsNode::getResetInfoList(int d, int w, std::optional<int> breakpoint) {
  assignAlongBreakpoint(d, w, breakpoint);
}

void BottomOutCardsNode::resetData(const OutDataArr& outs, const CardDataArr& wins, std::optional<int> breakpoint,
                                   bool isBeWin) {
  OutCardsNodeBase::resetData(outs, wins, breakpoint, isBeWin);
  narrowBothHandMode(static_cast<int>(outs.size()), static_cast<int>(wins.size()));
}

std::shared_ptr<HandNodeBase> BottomOutCardsNode::getHandNodeCardAnim() { return makeHandNodeCardAnim<BottomHandNode>(); }

}  // namespace mj
