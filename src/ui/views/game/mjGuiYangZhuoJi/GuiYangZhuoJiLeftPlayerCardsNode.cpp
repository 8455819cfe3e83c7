/*
 * Builds the left seat from its Guiyang discard, hand and meld rows through the base class's
 * factory hooks, and tints the melds after a reload that has both data and a current round.
 */
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiLeftPlayerCardsNode.h"

#include "services/ManagerRegistry.h"
#include "table/seat/SeatManager.h"
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiLeftHandCardsNode.h"
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiLeftOutCardsNode.h"
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiLeftPairListNode.h"

namespace mj {

std::shared_ptr<OutCardsNodeBase> GuiYangZhuoJiLeftPlayerCardsNode::getLeftOutCardsNodeClass() {
  return OutCardsNodeBase::create<GuiYangZhuoJiLeftOutCardsNode>();
}

std::shared_ptr<HandCardsNodeBase> GuiYangZhuoJiLeftPlayerCardsNode::getLeftHandCardsNodeClass() {
  return HandCardsNodeBase::create<GuiYangZhuoJiLeftHandCardsNode>();
}

std::shared_ptr<PairListNode> GuiYangZhuoJiLeftPlayerCardsNode::getLeftPairListNodeClass() {
  return PairListNode::create<GuiYangZhuoJiLeftPairListNode>();
}

void GuiYangZhuoJiLeftPlayerCardsNode::resetData(const std::shared_ptr<SeatPlayerCardsData>& data) {
  // The base reset comes first so that the tint is put on the melds as this reload leaves them.
  LeftPlayerCardsNode::resetData(data);
  const auto seatManager = gMgr().getSeatManager();
  if (!data || !seatManager || !seatManager->getSeatData()) return;
  // A meld row of another type makes the cast null and goes untinted.
  if (auto* melds = dynamic_cast<GuiYangZhuoJiLeftPairListNode*>(getPairListNode().get())) melds->setGamePaifCardStatus(1, 0);
}

}  // namespace mj
