/*
 * Shows a hand row and a meld row as two children on one origin, and resetData passes the tiles
 * and melds straight on to them.
 */
#include "ui/views/game/seat/HandAndPairNode.h"

#include "ui/views/game/seat/bottom/BottomHandCardsNode.h"
#include "ui/views/game/seat/bottom/BottomPairListNode.h"
#include "ui/uikit/ViewRegistry.h"

namespace mj {

HandAndPairNode::HandAndPairNode()
    : HandAndPairNode(HandCardsNodeBase::create<BottomHandCardsNode>(), PairListNode::create<BottomPairListNode>()) {}

HandAndPairNode::HandAndPairNode(std::shared_ptr<BottomHandCardsNode> hand, std::shared_ptr<BottomPairListNode> melds)
    : handCardsNode_(std::move(hand)), pairListNode_(std::move(melds)) {
  // The base row never stands its tiles while this flag is unset, so it is set before the first
  // resetData.
  handCardsNode_->setSelfInSeat(true);
  for (const pf::NodePtr& child : {pf::NodePtr(handCardsNode_), pf::NodePtr(pairListNode_)}) {
    child->setAnchorPoint(pf::Vec2(0, 0));
    child->setPosition(0, 0);
    addChild(child);
  }
  // Taken once from the hand row alone; resetData does not measure again.
  setContentSize(handCardsNode_->getContentSize());
}

void HandAndPairNode::registerView() {
  ViewRegistry::registerView(kViewName,
                             [](const ViewRegistry::Args&) -> pf::NodePtr { return NodeBase::create<HandAndPairNode>(); });
}

void HandAndPairNode::resetData(const CardDataArr& tiles, const PairDataArr& melds) {
  BottomHandCardsNode::OwnResetParams params;
  params.handCardDataArr = tiles;
  params.needShow = true;
  handCardsNode_->resetData(params);
  pairListNode_->setPairCardDataArr(melds);
}

}  // namespace mj
