/*
 * Sets the left melds along the same perspective walk as the left hand row, so that they line up
 * with hand slots; nearer melds get the higher depth.
 */
#include "ui/views/game/seat/left/LeftPairListNode.h"

#include "services/configs/IdConfig.h"
#include "ui/views/game/seat/HandCardsNodeBase.h"
#include "ui/views/game/seat/SeatPerspectiveWalk.h"
#include "ui/views/game/seat/left/LeftPairNode.h"

namespace mj {

LeftPairListNode::LeftPairListNode() : PairListNode([] { return PairNode::create<LeftPairNode>(); }) {
  setDirection(kLeftIndex);
  setAnimRotation(kAnimRotation);
}

void LeftPairListNode::initPosInfo() {
  // This meld is made just to be measured and is dropped at once.
  const pf::Size meld = PairNode::create<LeftPairNode>()->getContentSize();
  const auto places = SeatPerspectiveWalk::walk(HandCardsNodeBase::kSlotCount, 1, 1);
  // Meld n / 3 hangs by its top-right corner from the far end of hand slot n's place.
  for (int n : {12, 9, 6, 3}) {
    // n = 12 gives places[2] for meld 4, the nearest; n = 3 gives places[11] for meld 1.
    const auto& place = places[HandCardsNodeBase::kSlotCount - n];
    PairNode::SlotRecord& record = infoList_[n / 3 - 1];
    record.x = place.point.x + meld.width * place.scale;
    record.y = place.point.y + meld.height * place.scale;
    record.anchorX = 1;
    record.anchorY = 1;
    record.scale = kPairScale * place.scale;
  }
  setContentSize(pf::Size(places.back().point.x, places.back().point.y));
}

void LeftPairListNode::initZorderInfo() {
  for (int m = 1; m <= kPairCount; ++m) infoList_[m - 1].zorder = m;
}

}  // namespace mj
