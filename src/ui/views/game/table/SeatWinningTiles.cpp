/*
 * Decides when the seat's winning-tiles panel opens, changes or closes, from two inputs: the
 * selected hand tile and the ting button. A selected tile is looked up in tingDict_, which is
 * fetched when first needed and kept until reset, while the button asks the round for the current
 * waits when it opens the panel. Both then go through showTingGroup.
 */
#include "ui/views/game/table/SeatWinningTiles.h"

#include "services/ManagerRegistry.h"
#include "services/models/bag/BagManager.h"
#include "services/utils/Log.h"
#include "table/seat/SeatData.h"
#include "ui/views/game/table/GameSeatLayerBase.h"
#include "ui/views/game/table/SeatTingGroupNode.h"

namespace mj {

bool SeatWinningTiles::getShowTingPoints(bool isSingle) {
  // The item's buff shows the points of a win; robots' tables score none.
  return !isSingle && gMgr().getBagManager()->getEquipWithItemId(GameSeatLayerBase::kTingItemId) != nullptr;
}

void SeatWinningTiles::handCardsNodeDidSelectedCard(BottomHandCardsNode& /*row*/, const CardNodePtr& view) {
  const auto seatData = seat_.getSeatData();
  const auto& panel = seat_.getTingGroupNode();
  if (!panel || !seatData) {
    printInfo("GameSeatLayerBase:handCardsNodeDidSelectedCard without a panel or a round");
    return;
  }
  // Selecting a tile without a mark closes a panel left open by an earlier one.
  if (!view || !view->isShowTingMark() || !view->getCardData()) return panel->hideGroup();
  // When the round has no table to give, tingDict_ stays empty and the next marked tile asks
  // again.
  if (!tingDict_) tingDict_ = seatData->getPlayerCardsTingDictWithUid(seat_.getSelfUid(), false);
  if (!tingDict_) return panel->hideGroup();
  const auto found = tingDict_->find(view->getCardData()->getId());
  // A marked tile the table does not know: an open panel would show another tile's waits.
  if (found == tingDict_->end()) return panel->hideGroup();
  const bool isSingle = seatData->getIsSingle();
  // toggle is false, so going from one marked tile to another refills the open panel instead of
  // closing it.
  showTingGroup(found->second, getShowTingPoints(isSingle), false, isSingle);
}

void SeatWinningTiles::handCardsNodeDidClickedTing(BottomHandCardsNode& /*row*/) {
  const auto seatData = seat_.getSeatData();
  if (!seatData) {
    printInfo("GameSeatLayerBase:handCardsNodeDidClickedTing without a round");
    return;
  }
  if (isVisibleTingGroup()) return seat_.hideGroupNode();
  const auto tiles = seatData->getPlayerCardsWaitWinArrWithUid(seat_.getSelfUid());
  const bool isSingle = seatData->getIsSingle();
  if (tiles && !tiles->empty()) showTingGroup(*tiles, getShowTingPoints(isSingle), false, isSingle);
}

void SeatWinningTiles::showTingGroup(const std::vector<std::shared_ptr<SeatWaitWinData>>& tiles, bool showPoints,
                                     bool toggle, bool isSingle) {
  const auto& panel = seat_.getTingGroupNode();
  if (!panel) return;
  if (toggle && panel->isVisible()) return panel->hideGroup();
  // An empty list leaves the panel as it is.
  if (!tiles.empty()) panel->showGroup(tiles, showPoints, isSingle);
}

bool SeatWinningTiles::isVisibleTingGroup() const {
  const auto& panel = seat_.getTingGroupNode();
  return panel && panel->isVisible();
}

}  // namespace mj
