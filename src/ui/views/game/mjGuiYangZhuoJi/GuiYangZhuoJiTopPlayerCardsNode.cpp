/*
 * Fills in the opposite seat's side of the Guiyang table: three factory methods hand the plain top
 * side its Guiyang discard, hand and meld nodes, and resetData reloads the side and then sets the
 * status of the melds. The meld step relies on the pair list coming from getTopPairListNodeClass.
 */
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiTopPlayerCardsNode.h"

#include "services/ManagerRegistry.h"
#include "table/seat/SeatManager.h"
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiTopHandCardsNode.h"
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiTopOutCardsNode.h"
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiTopPairListNode.h"

namespace mj {

std::shared_ptr<OutCardsNodeBase> GuiYangZhuoJiTopPlayerCardsNode::getTopOutCardsNodeClass() {
  return OutCardsNodeBase::create<GuiYangZhuoJiTopOutCardsNode>();
}

std::shared_ptr<HandCardsNodeBase> GuiYangZhuoJiTopPlayerCardsNode::getTopHandCardsNodeClass() {
  return HandCardsNodeBase::create<GuiYangZhuoJiTopHandCardsNode>();
}

std::shared_ptr<PairListNode> GuiYangZhuoJiTopPlayerCardsNode::getTopPairListNodeClass() {
  return PairListNode::create<GuiYangZhuoJiTopPairListNode>();
}

void GuiYangZhuoJiTopPlayerCardsNode::resetData(const std::shared_ptr<SeatPlayerCardsData>& data) {
  // The base reload goes first and runs for null data too; the status is applied to the melds it
  // leaves behind.
  TopPlayerCardsNode::resetData(data);
  const auto seatManager = gMgr().getSeatManager();
  if (!data || !seatManager || !seatManager->getSeatData()) return;
  // The cast gives null for a missing list or one of another class, and the step is then skipped.
  if (auto* melds = dynamic_cast<GuiYangZhuoJiTopPairListNode*>(getPairListNode().get())) melds->setGamePaifCardStatus(1, 0);
}

}  // namespace mj
