/*
 * Sets the right melds along the hand row's own walk, started at the near end and shifted right by
 * its width, so that they line up with hand slots. Nearer melds get the higher depth.
 */
#include "ui/views/game/seat/right/RightPairListNode.h"

#include "services/configs/IdConfig.h"
#include "ui/views/game/seat/HandCardsNodeBase.h"
#include "ui/views/game/seat/SeatPerspectiveWalk.h"
#include "ui/views/game/seat/right/RightPairNode.h"

namespace mj {

RightPairListNode::RightPairListNode() : PairListNode([] { return PairNode::create<RightPairNode>(); }) {
  setDirection(kRightIndex);
  setAnimRotation(kAnimRotation);
}

void RightPairListNode::initPosInfo() {
  const int slots = HandCardsNodeBase::kSlotCount;
  const auto places = SeatPerspectiveWalk::walk(slots, slots - 1, -1);
  // The walk runs left to negative x; the shift brings its end to 0.
  const float shift = -places.back().point.x;
  // Meld k stands by its bottom-right corner on the place of hand slot 3k − 2.
  for (int k = 1; k <= kPairCount; ++k) {
    // Meld 1 takes places[0], slot 1; meld 4 takes places[9], slot 10.
    const auto& place = places[3 * k - 3];
    PairNode::SlotRecord& record = infoList_[k - 1];
    record.x = place.point.x + shift;
    record.y = place.point.y;
    record.anchorX = 1;
    record.anchorY = 0;
    record.scale = kPairScale * place.scale;
  }
  setContentSize(pf::Size(shift, places.back().point.y));
}

void RightPairListNode::initZorderInfo() {
  for (int k = 1; k <= kPairCount; ++k) infoList_[k - 1].zorder = -k;
}

}  // namespace mj
