#include "ui/views/game/seat/left/LeftPairNode.h"

#include "services/configs/IdConfig.h"
#include "services/configs/MjConfig.h"
#include "ui/views/game/seat/SeatPerspectiveWalk.h"

namespace mj {

LeftPairNode::LeftPairNode()
    : PairNode(pf::Table{{"showState", MjConfig::kLeftHandFallShowState}, {"hideState", MjConfig::kLeftHandFallHideState}}) {
  setDirection(kLeftIndex);
}

void LeftPairNode::initPosInfo() {
  // Tiles 3, 2, 1 up the path; the kong's fourth lies left of and above the middle tile.
  const auto places = SeatPerspectiveWalk::walk(3, 0, 1);
  for (int n = 3; n >= 1; --n) {
    const auto& place = places[3 - n];
    infoList_[n - 1] = {place.point.x, place.point.y, 0.5f, 0, place.scale, 0, 0};
  }
  const pf::Vec2 top = places[1].point + pf::Vec2(-7, 18);
  infoList_[3] = {top.x, top.y, 0.5f, 0, SeatPerspectiveWalk::scaleAt(top), 0, 0};
  setContentSize(pf::Size(places.back().point.x, places.back().point.y));
}

}  // namespace mj
