/*
 * Supplies what the shared hand row needs for the left edge: the pictures for the stand and fall
 * states, then a position, scale and depth per slot. Places come from the perspective walk, which
 * starts at the drawn tile, so walk order runs against slot order.
 */
#include "ui/views/game/seat/left/LeftHandCardsNode.h"

#include "services/configs/IdConfig.h"
#include "services/configs/MjConfig.h"
#include "ui/views/game/seat/SeatPerspectiveWalk.h"

namespace mj {
namespace {

pf::Table leftStates() {
  using namespace MjConfig;
  return {{"showStandState", kLeftHandStandHideState}, {"hideStandState", kLeftHandStandHideState},
          {"drawShowStandState", kLeftHandStandHideState}, {"drawHideStandState", kLeftHandStandHideState},
          {"showFallState", kLeftHandFallShowState},   {"drawShowFallState", kLeftHandFallShowState},
          {"hideFallState", kLeftHandFallHideState},   {"drawHideFallState", kLeftHandFallHideState}};
}

}  // namespace

LeftHandCardsNode::LeftHandCardsNode() : HandCardsNodeBase(leftStates()) { setDirection(kLeftIndex); }

void LeftHandCardsNode::initPosInfo() {
  // From the drawn tile's slot (nearest) up to slot 1, the gap after the first step.
  const auto places = SeatPerspectiveWalk::walk(kSlotCount, 1, 1);
  for (int n = kSlotCount; n >= 1; --n) {
    // Slot 14 takes places[0] and slot 1 takes places[13].
    const auto& place = places[kSlotCount - n];
    SlotRecord& record = records_[n - 1];
    record.x = place.point.x;
    record.y = place.point.y;
    record.anchorX = 0.5f;
    record.anchorY = 0;
    record.scale = place.scale;
  }
  setContentSize(pf::Size(places.back().point.x, places.back().point.y));
}

void LeftHandCardsNode::initZorderInfo() {
  // Nearer tiles have higher slot numbers, so slot 14 is drawn over slot 13 where they overlap.
  for (int n = 1; n <= kSlotCount; ++n) records_[n - 1].zorder = n;
}

}  // namespace mj
