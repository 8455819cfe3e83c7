/*
 * Lays out the tiles of one top meld from right to left, on the same tile step as the meld row.
 */
#include "ui/views/game/seat/top/TopPairNode.h"

#include "services/configs/IdConfig.h"
#include "services/configs/MjConfig.h"

namespace mj {

TopPairNode::TopPairNode()
    : PairNode(pf::Table{{"showState", MjConfig::kTopHandFallShowState}, {"hideState", MjConfig::kTopHandFallHideState}}) {
  setDirection(kTopIndex);
}

void TopPairNode::initPosInfo() {
  const auto& tile = *CardNode::getCardConfigWithState(MjConfig::kTopHandFallShowState);
  const float step = tile.bgw - 4;
  // Tiles 1, 2 and 3 land at 3, 2 and 1 steps; the fourth shares tile 2's x, raised by kKongLift.
  for (int n = 1; n <= 3; ++n) infoList_[n - 1] = {(4 - n) * step, 0, 1, 0, 1, 0, 0};
  infoList_[3] = {2 * step, kKongLift, 1, 0, 1, 0, 0};
  setContentSize(pf::Size(3 * step, tile.bgh));
}

}  // namespace mj
