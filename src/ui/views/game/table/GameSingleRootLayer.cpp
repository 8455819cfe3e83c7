/*
 * Backs the table's money dialogs with the player's beans. The offers answer with a bool, so that
 * a caller can go on to the next one when a dialog cannot be shown: relief, then a quick recharge,
 * then the plain notice. They reach the screen through the alert root layer, while reloadSelfBeans
 * writes a changed balance straight into the own head.
 */
#include "ui/views/game/table/GameSingleRootLayer.h"

#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/IdConfig.h"
#include "table/games/GameManagerBase.h"
#include "services/models/goods/GoodsManager.h"
#include "services/models/relief/ReliefManager.h"
#include "services/models/room/RoomData.h"
#include "services/models/user/UserManager.h"
#include "table/seat/SeatPlayerData.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/uikit/NormalAlertLayer.h"
#include "ui/views/game/settle/SingleSettleCell.h"
#include "ui/views/game/table/GameHeadNode.h"
#include "ui/views/game/table/GameManagerPlayerLayer.h"
#include "ui/views/game/table/GameSingleUiLayer.h"
#include "ui/views/reward/RewardAlertOpeners.h"

namespace mj {

GameSingleRootLayer::GameSingleRootLayer(std::shared_ptr<GameManagerBase> gameManager)
    : GameRootLayerBase(std::move(gameManager)) {
}

std::shared_ptr<GameUiLayerBase> GameSingleRootLayer::newUiLayer() {
  return GameUiLayerBase::createFor<GameSingleUiLayer>(*this, getGameManager());
}

// The relief check comes first, so a player without a claim never opens the dialog. A relief
// dialog already on screen counts as shown and is not opened twice.
bool GameSingleRootLayer::showRelief() {
  if (!gMgr().getReliefManager()->checkSingleRelief()) return false;
  auto alerts = getAlertRootLayer();
  if (!alerts) return false;
  return alerts->getAlertLayerWithId(AlertId::kBeanRelief) || RewardAlertOpeners(*alerts).showSingleRelief();
}

// The lookup runs from overlay to player layer to head to seat record, and a missing link ends it
// with nothing changed. The record is written before the head, so both hold the same amount.
void GameSingleRootLayer::reloadSelfBeans() {
  const auto& ui = getUiLayer();
  const auto& players = ui ? ui->getPlayerLayer() : nullptr;
  const auto head = players ? players->getHeadNode(kBottomIndex) : nullptr;
  const auto& self = head ? head->getData() : nullptr;
  if (!self) return;
  self->setGold(gMgr().getUserManager()->getBean());
  head->setGold(self->getGold());
}

bool GameSingleRootLayer::showBrokeCharge(const RoomData& /*room*/) {
  return showQuickRecharge(AlertId::kSingleBroke, gMgr().getGoodsManager()->getGoodsWithDeltaBean(0), kBrokeReason);
}

bool GameSingleRootLayer::showDownRoomCharge(const RoomData& room) {
  // With a minimum of 5000 and 3200 held, the shortfall is 1800; unknown gold counts as 0, which
  // makes it the full 5000.
  const long long shortfall = room.getMin() - getGameManager()->getSelfGold().value_or(0);
  return showQuickRecharge(AlertId::kSingleDownRoom, gMgr().getGoodsManager()->getGoodsWithDeltaBean(shortfall),
                           kDownRoomReason);
}

bool GameSingleRootLayer::showBrokeNotice(const RoomData& room) {
  auto alerts = getAlertRootLayer();
  if (!alerts) return false;
  // A notice already on screen stays as it is, with the hall id it was first given.
  if (alerts->getAlertLayerWithId(AlertId::kSingleBrokeNotice)) return true;
  auto notice = alerts->addAlertLayerWithConfig(AlertId::kSingleBrokeNotice);
  if (!notice) return false;
  notice->setField("hallId", room.getHallId());
  return true;
}

}  // namespace mj
