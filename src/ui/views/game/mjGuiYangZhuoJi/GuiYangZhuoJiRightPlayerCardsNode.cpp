/*
 * Gives the right side its Guiyang discard, hand and meld rows through three factory overrides,
 * and marks the meld tiles again after each reload of the seat's data.
 */
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiRightPlayerCardsNode.h"

#include "services/ManagerRegistry.h"
#include "table/seat/SeatManager.h"
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiRightHandCardsNode.h"
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiRightOutCardsNode.h"
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiRightPairListNode.h"

namespace mj {

std::shared_ptr<OutCardsNodeBase> GuiYangZhuoJiRightPlayerCardsNode::getRightOutCardsNodeClass() {
  return OutCardsNodeBase::create<GuiYangZhuoJiRightOutCardsNode>();
}

std::shared_ptr<HandCardsNodeBase> GuiYangZhuoJiRightPlayerCardsNode::getRightHandCardsNodeClass() {
  return HandCardsNodeBase::create<GuiYangZhuoJiRightHandCardsNode>();
}

std::shared_ptr<PairListNode> GuiYangZhuoJiRightPlayerCardsNode::getRightPairListNodeClass() {
  return PairListNode::create<GuiYangZhuoJiRightPairListNode>();
}

void GuiYangZhuoJiRightPlayerCardsNode::resetData(const std::shared_ptr<SeatPlayerCardsData>& data) {
  // The base reload goes first, because the marks are set on the tile views the melds hold at the
  // time of the call.
  RightPlayerCardsNode::resetData(data);
  const auto seatManager = gMgr().getSeatManager();
  // Without cards or a running round the reload ends here and no marks are set.
  if (!data || !seatManager || !seatManager->getSeatData()) return;
  // A meld row of another type makes the cast null and is left unmarked.
  if (auto* melds = dynamic_cast<GuiYangZhuoJiRightPairListNode*>(getPairListNode().get())) melds->setGamePaifCardStatus(1, 0);
}

}  // namespace mj
