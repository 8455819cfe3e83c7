/*
 * Assembles the top seat from its discard, hand and meld nodes and hangs the group from the middle
 * of the table's top edge. Each part comes from its own virtual factory, so a subclass can swap
 * one part and keep the layout.
 */
#include "ui/views/game/seat/top/TopPlayerCardsNode.h"

#include "services/configs/DisplayConfig.h"
#include "services/configs/IdConfig.h"
#include "ui/views/game/seat/top/TopHandCardsNode.h"
#include "ui/views/game/seat/top/TopOutCardsNode.h"
#include "ui/views/game/seat/top/TopPairListNode.h"

namespace mj {

TopPlayerCardsNode::TopPlayerCardsNode() { setDirection(kTopIndex); }

std::shared_ptr<OutCardsNodeBase> TopPlayerCardsNode::getTopOutCardsNodeClass() {
  return OutCardsNodeBase::create<TopOutCardsNode>();
}

std::shared_ptr<HandCardsNodeBase> TopPlayerCardsNode::getTopHandCardsNodeClass() {
  return HandCardsNodeBase::create<TopHandCardsNode>();
}

std::shared_ptr<PairListNode> TopPlayerCardsNode::getTopPairListNodeClass() {
  return PairListNode::create<TopPairListNode>();
}

void TopPlayerCardsNode::initLayout(const pf::Table&) {
  // The discards lie over the hand row, the hand row over its melds.
  layOutParts({getTopOutCardsNodeClass(), 1}, {getTopHandCardsNodeClass(), 2}, {getTopPairListNodeClass(), 1},
              {.anchor = pf::Vec2(0.5f, 1),
               .position = pf::Vec2(static_cast<float>(displayTable.cx), static_cast<float>(displayTable.height) - 10),
               .scale = kContainerScale});
}

}  // namespace mj
