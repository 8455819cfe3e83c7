/*
 * Assembles the left seat from a discard area, a hand row and a meld row, laid out from the lower
 * left of the screen. The parts come from virtual factories called in initLayout, not in the
 * constructor, so a variant can replace one part and keep the layout.
 */
#include "ui/views/game/seat/left/LeftPlayerCardsNode.h"

#include "services/configs/IdConfig.h"
#include "ui/views/game/seat/left/LeftHandCardsNode.h"
#include "ui/views/game/seat/left/LeftOutCardsNode.h"
#include "ui/views/game/seat/left/LeftPairListNode.h"

namespace mj {

LeftPlayerCardsNode::LeftPlayerCardsNode() { setDirection(kLeftIndex); }

std::shared_ptr<OutCardsNodeBase> LeftPlayerCardsNode::getLeftOutCardsNodeClass() {
  return OutCardsNodeBase::create<LeftOutCardsNode>();
}

std::shared_ptr<HandCardsNodeBase> LeftPlayerCardsNode::getLeftHandCardsNodeClass() {
  return HandCardsNodeBase::create<LeftHandCardsNode>();
}

std::shared_ptr<PairListNode> LeftPlayerCardsNode::getLeftPairListNodeClass() {
  return PairListNode::create<LeftPairListNode>();
}

void LeftPlayerCardsNode::initLayout(const pf::Table&) {
  // The hand row lies over its melds; the discards over both.
  layOutParts({getLeftOutCardsNodeClass(), 1}, {getLeftHandCardsNodeClass(), 2}, {getLeftPairListNodeClass(), 1},
              {.anchor = pf::Vec2(0, 0), .position = pf::Vec2(50, 165)});
}

}  // namespace mj
