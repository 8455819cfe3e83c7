/*
 * Shapes one right meld: three tiles up the path and a fourth raised over the middle, with depths
 * that let nearer tiles cover farther ones.
 */
#include "ui/views/game/seat/right/RightPairNode.h"

#include "services/configs/IdConfig.h"
#include "services/configs/MjConfig.h"
#include "ui/views/game/seat/SeatPerspectiveWalk.h"

namespace mj {

RightPairNode::RightPairNode()
    : PairNode(pf::Table{{"showState", MjConfig::kRightHandFallShowState}, {"hideState", MjConfig::kRightHandFallHideState}}) {
  setDirection(kRightIndex);
}

void RightPairNode::initPosInfo() {
  // Tiles 1, 2, 3 up the path to the left; the kong's fourth lies right of and above the middle tile.
  const auto places = SeatPerspectiveWalk::walk(3, 0, -1);
  const float shift = -places.back().point.x;
  for (int n = 1; n <= 3; ++n) {
    const auto& place = places[n - 1];
    infoList_[n - 1] = {place.point.x + shift, place.point.y, 0.5f, 0, place.scale, 0, 0};
  }
  const pf::Vec2 top = places[1].point + pf::Vec2(7, 18);
  // The scale is read at the unshifted point because the path's scale belongs to walk coordinates;
  // the shift moves the picture alone.
  infoList_[3] = {top.x + shift, top.y, 0.5f, 0, SeatPerspectiveWalk::scaleAt(top), 0, 0};
  setContentSize(pf::Size(shift, places.back().point.y));
}

void RightPairNode::initZorderInfo() {
  for (int n = 1; n <= 3; ++n) infoList_[n - 1].zorder = -n;
  // Depth 4 lies above the others' −1 to −3.
  infoList_[3].zorder = 4;
}

}  // namespace mj
