/*
 * Supplies the top hand row's pictures, positions and depths. The row is flat, without
 * perspective: slots run from right to left at one height, spaced by the fallen tile's width even
 * while the tiles stand.
 */
#include "ui/views/game/seat/top/TopHandCardsNode.h"

#include "services/configs/IdConfig.h"
#include "services/configs/MjConfig.h"

namespace mj {
namespace {

pf::Table topStates() {
  using namespace MjConfig;
  return {{"showStandState", kTopHandStandHideState}, {"hideStandState", kTopHandStandHideState},
          {"drawShowStandState", kTopHandStandHideState}, {"drawHideStandState", kTopHandStandHideState},
          {"showFallState", kTopHandFallShowState},   {"drawShowFallState", kTopHandFallShowState},
          {"hideFallState", kTopHandFallHideState},   {"drawHideFallState", kTopHandFallHideState}};
}

}  // namespace

TopHandCardsNode::TopHandCardsNode() : HandCardsNodeBase(topStates()) { setDirection(kTopIndex); }

void TopHandCardsNode::initPosInfo() {
  const auto& tile = *CardNode::getCardConfigWithState(MjConfig::kTopHandFallShowState);
  // Neighbours overlap by 4. A bgw of 44 gives step 40, gap 8 and width 568: slot 1's right edge
  // is at 568, slot 13's at 88 and slot 14's at 40.
  const float step = tile.bgw - 4, gap = step * 0.2f;
  const float width = kSlotCount * step + gap;
  float x = width;
  for (int n = 1; n <= kSlotCount; ++n) {
    SlotRecord& record = records_[n - 1];
    record.x = x;
    record.y = 0;
    record.anchorX = 1;
    record.anchorY = 0;
    x -= step + (n == kSlotCount - 1 ? gap : 0);
  }
  setContentSize(pf::Size(width, tile.bgh));
}

void TopHandCardsNode::initZorderInfo() {
  for (SlotRecord& record : records_) record.zorder = 1;
}

}  // namespace mj
