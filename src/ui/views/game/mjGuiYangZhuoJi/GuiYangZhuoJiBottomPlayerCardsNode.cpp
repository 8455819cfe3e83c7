#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiBottomPlayerCardsNode.h"

#include "services/ManagerRegistry.h"
#include "table/seat/SeatManager.h"
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiBottomHandCardsNode.h"
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiBottomOutCardsNode.h"
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiBottomPairListNode.h"

namespace mj {

std::shared_ptr<OutCardsNodeBase> GuiYangZhuoJiBottomPlayerCardsNode::getBottomOutCardsNodeClass() {
  return OutCardsNodeBase::create<GuiYangZhuoJiBottomOutCardsNode>();
}

std::shared_ptr<HandCardsNodeBase> GuiYangZhuoJiBottomPlayerCardsNode::getBottomHandCardsNodeClass() {
  return HandCardsNodeBase::create<GuiYangZhuoJiBottomHandCardsNode>();
}

std::shared_ptr<PairListNode> GuiYangZhuoJiBottomPlayerCardsNode::getBottomPairListNodeClass() {
  return PairListNode::create<GuiYangZhuoJiBottomPairListNode>();
}

void GuiYangZhuoJiBottomPlayerCardsNode::resetData(const std::shared_ptr<SeatPlayerCardsData>& data) {
  const bool pendingTing = getIsWillTing();
  BottomPlayerCardsNode::resetData(data);
  // The plain reset drops the pending ting; while the hand still shows the tips it skipped its
  // reset, and the tile the player picks next is the ting discard.
  if (auto* row = getBottomHandCardsNode(); row && row->getIsShowTingTips()) setIsWillTing(pendingTing);
  const auto seatManager = gMgr().getSeatManager();
  if (!data || !seatManager || !seatManager->getSeatData()) return;
  if (auto* melds = dynamic_cast<GuiYangZhuoJiBottomPairListNode*>(getPairListNode().get())) melds->setGamePaifCardStatus(1, 0);
}

}  // namespace mj
