/*
 * Places the four melds of the top seat so that they run leftwards from the right end of a width
 * derived from the top hand row.
 */
#include "ui/views/game/seat/top/TopPairListNode.h"

#include "services/configs/IdConfig.h"
#include "services/configs/MjConfig.h"
#include "ui/views/game/seat/HandCardsNodeBase.h"
#include "ui/views/game/seat/top/TopPairNode.h"

namespace mj {

TopPairListNode::TopPairListNode() : PairListNode([] { return PairNode::create<TopPairNode>(); }) {
  setDirection(kTopIndex);
  setAnimRotation(kAnimRotation);
}

void TopPairListNode::initPosInfo() {
  const auto& tile = *CardNode::getCardConfigWithState(MjConfig::kTopHandFallShowState);
  const float step = tile.bgw - 4;
  const float width = HandCardsNodeBase::kSlotCount * step + step * 0.2f;
  // Meld 1 sits at x = width and each next one 3 steps further left, so meld 4 is at width − 9
  // steps.
  for (int m = 1; m <= kPairCount; ++m) infoList_[m - 1] = {width - 3 * step * (m - 1), 0, 1, 0, kPairScale, 1, 0};
  setContentSize(pf::Size(width, tile.bgh));
}

}  // namespace mj
