/*
 * Puts Guiyang parts into the left seat by overriding the factories that the inherited initLayout
 * calls, so the layout itself stays that of LeftPlayerCardsNode. A reset runs the inherited one
 * first and then adjusts the meld row.
 */
#include "ui/views/game/seat/guiYangZhuoJi/GuiYangZhuoJiLeftPlayerCardsNode.h"

#include "services/ManagerRegistry.h"
#include "table/seat/SeatManager.h"
#include "ui/views/game/seat/guiYangZhuoJi/GuiYangZhuoJiLeftHandCardsNode.h"
#include "ui/views/game/seat/guiYangZhuoJi/GuiYangZhuoJiLeftOutCardsNode.h"
#include "ui/views/game/seat/guiYangZhuoJi/GuiYangZhuoJiLeftPairListNode.h"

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
  LeftPlayerCardsNode::resetData(data);
  const auto seatManager = gMgr().getSeatManager();
  if (!data || !seatManager || !seatManager->getSeatData()) return;
  // The getter returns the base row type, so the cast finds the Guiyang row and skips the call for
  // a row of another type.
  if (auto* melds = dynamic_cast<GuiYangZhuoJiLeftPairListNode*>(getPairListNode().get())) melds->setGamePaifCardStatus(1, 0);
}

}  // namespace mj
