/*
 * Assembles the right seat from three parts anchored at the lower right, 50 in from the screen
 * edge. The parts come from virtual factories that initLayout calls, so a variant swaps a part by
 * overriding its factory while depths and position stay here.
 */
#include "ui/views/game/seat/right/RightPlayerCardsNode.h"

#include "services/configs/DisplayConfig.h"
#include "services/configs/IdConfig.h"
#include "ui/views/game/seat/right/RightHandCardsNode.h"
#include "ui/views/game/seat/right/RightOutCardsNode.h"
#include "ui/views/game/seat/right/RightPairListNode.h"

namespace mj {

RightPlayerCardsNode::RightPlayerCardsNode() { setDirection(kRightIndex); }

std::shared_ptr<OutCardsNodeBase> RightPlayerCardsNode::getRightOutCardsNodeClass() {
  return OutCardsNodeBase::create<RightOutCardsNode>();
}

std::shared_ptr<HandCardsNodeBase> RightPlayerCardsNode::getRightHandCardsNodeClass() {
  return HandCardsNodeBase::create<RightHandCardsNode>();
}

std::shared_ptr<PairListNode> RightPlayerCardsNode::getRightPairListNodeClass() {
  return PairListNode::create<RightPairListNode>();
}

// Hand and melds follow the same walk from the same near end, so they cover the same ground and
// depth decides which shows.
void RightPlayerCardsNode::initLayout(const pf::Table&) {
  // The melds lie over the hand row's near slots; the discards over both.
  layOutParts({getRightOutCardsNodeClass(), 1}, {getRightHandCardsNodeClass(), 1}, {getRightPairListNodeClass(), 2},
              {.anchor = pf::Vec2(1, 0), .position = pf::Vec2(static_cast<float>(displayTable.width) - 50, 165)});
}

}  // namespace mj
