#include "ui/views/game/seat/right/RightHandCardsNode.h"

#include "services/configs/IdConfig.h"
#include "services/configs/MjConfig.h"
#include "ui/views/game/seat/SeatPerspectiveWalk.h"

namespace mj {
namespace {

pf::Table rightStates() {
  using namespace MjConfig;
  return {{"showStandState", kRightHandStandHideState}, {"hideStandState", kRightHandStandHideState},
          {"drawShowStandState", kRightHandStandHideState}, {"drawHideStandState", kRightHandStandHideState},
          {"showFallState", kRightHandFallShowState},   {"drawShowFallState", kRightHandFallShowState},
          {"hideFallState", kRightHandFallHideState},   {"drawHideFallState", kRightHandFallHideState}};
}

}  // namespace

RightHandCardsNode::RightHandCardsNode() : HandCardsNodeBase(rightStates()) { setDirection(kRightIndex); }

void RightHandCardsNode::initPosInfo() {
  // From slot 1 (nearest) up and to the left, the gap before the drawn tile's slot; then moved
  // right so that the walk's end lies on the row's left edge.
  const auto places = SeatPerspectiveWalk::walk(kSlotCount, kSlotCount - 1, -1);
  const float shift = -places.back().point.x;
  for (int n = 1; n <= kSlotCount; ++n) {
    const auto& place = places[n - 1];
    SlotRecord& record = records_[n - 1];
    record.x = place.point.x + shift;
    record.y = place.point.y;
    record.anchorX = 0.5f;
    record.anchorY = 0;
    record.scale = place.scale;
  }
  setContentSize(pf::Size(shift, places.back().point.y));
}

void RightHandCardsNode::initZorderInfo() {
  for (int n = 1; n <= kSlotCount; ++n) records_[n - 1].zorder = -n;
}

}  // namespace mj
