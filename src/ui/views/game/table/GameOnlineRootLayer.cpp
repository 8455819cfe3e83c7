/*
 * Adds the online table's gold offers to the common root layer: relief, a charge for a broke
 * player, a charge for one below the room's minimum, and a hint to move up a room. The three show
 * methods return true when the player has been shown something, false when the caller is free to
 * try another step. Display flags in the package manager are set only after an alert has really
 * opened.
 */
#include "ui/views/game/table/GameOnlineRootLayer.h"

#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/PackageIdConfig.h"
#include "table/games/GameManagerBase.h"
#include "services/models/goods/GoodsManager.h"
#include "services/models/package/PackageManager.h"
#include "services/models/relief/ReliefManager.h"
#include "services/models/room/RoomData.h"
#include "services/models/room/RoomManager.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/views/game/settle/OnlineSettleCell.h"
#include "ui/uikit/NormalAlertLayer.h"
#include "ui/views/game/table/GameOnlineUiLayer.h"
#include "ui/views/package/PackageAlertOpeners.h"
#include "ui/views/reward/RewardAlertOpeners.h"

namespace mj {

GameOnlineRootLayer::GameOnlineRootLayer(std::shared_ptr<GameManagerBase> gameManager)
    : GameRootLayerBase(std::move(gameManager)) {
}

std::shared_ptr<GameUiLayerBase> GameOnlineRootLayer::newUiLayer() {
  return GameUiLayerBase::createFor<GameOnlineUiLayer>(*this, getGameManager());
}

void GameOnlineRootLayer::retsetGame() {
  // Cleared before the base reset, so nothing that runs in it finds the room offered after the
  // previous game.
  if (getGameManager()) getGameManager()->setCanUpRoomData(nullptr);
  GameRootLayerBase::retsetGame();
}

bool GameOnlineRootLayer::showRelief() {
  auto relief = gMgr().getReliefManager();
  if (!relief->checkNetRelief()) return false;
  auto alerts = getAlertRootLayer();
  // An alert already open counts as shown, which prevents a second one on top of it.
  if (alerts && alerts->getAlertLayerWithId(AlertId::kGoldRelief)) return true;
  // While a claim is under way a toast answers instead of the dialog, and true stops the caller
  // from going on to another offer.
  if (relief->getRequestingReliefAward()) {
    toast(kReliefClaimingToast);
    return true;
  }
  return alerts && RewardAlertOpeners(*alerts).showNetRelief();
}

bool GameOnlineRootLayer::showBrokeCharge(const RoomData& /*room*/) {
  auto packages = gMgr().getPackageManager();
  auto alerts = getAlertRootLayer();
  if (!alerts) return false;
  if (packages->isNeedShowBrokePackage()) {
    // If the package alert does not open, nothing is recorded and control falls through to the
    // quick recharge below.
    if (PackageAlertOpeners(*alerts).showBrokePackageAlert(0, true)) {
      packages->didShowBrokePackage();
      packages->setIsTodayDidShowSeatRecharge(true);
      const pf::Table row = packages->getBrokePackageAlertConfig();
      packages->requestCommonTrigger(PackageIdConfig::kPoChan, row.is_object() ? row.value("gid", 0) : 0);
      return true;
    }
  }
  const auto found = gMgr().getGoodsManager()->getGoodsWithDeltaGold(0);
  if (!found) return false;
  // The offer is told apart from other charges of the same goods by its package kind.
  auto goods = std::make_shared<GoodsData>(*found);
  // Set on the copy, so the goods manager's own record keeps its package id.
  goods->setPackageId(PackageIdConfig::kPoChanKuaiChong);
  if (!showQuickRecharge(AlertId::kOnlineBroke, goods, kBrokeReason)) return false;
  packages->didShowNormalBrokeCharge();
  packages->setIsTodayDidShowSeatRecharge(true);
  packages->requestCommonTrigger(PackageIdConfig::kPoChanKuaiChong, goods->getId());
  return true;
}

bool GameOnlineRootLayer::showDownRoomCharge(const RoomData& room) {
  // With a minimum of 5000 and 1200 gold the goods must cover 3800. Unknown gold counts as 0,
  // which asks for the whole minimum.
  const long long shortfall = room.getMin() - getGameManager()->getSelfGold().value_or(0);
  const auto goods = gMgr().getGoodsManager()->getGoodsWithDeltaGold(shortfall);
  auto alerts = getAlertRootLayer();
  if (!goods || !alerts) return false;
  auto packages = gMgr().getPackageManager();
  // The package alert is tried only when due; if it fails to open, the same goods go to the quick
  // recharge.
  if (packages->isNeedShowDownRoomPackage() &&
      PackageAlertOpeners(*alerts).showDownRoomPackageAlertWithGoodsData(*goods, true)) {
    packages->didShowDownRoomPackage();
    packages->setIsTodayDidShowSeatRecharge(true);
    return true;
  }
  if (!showQuickRecharge(AlertId::kOnlineDownRoom, goods, kDownRoomReason)) return false;
  packages->setIsTodayDidShowSeatRecharge(true);
  return true;
}

void GameOnlineRootLayer::offerUpRoom(const RoomData& room, long long gold) {
  const RoomData* up = gMgr().getRoomManager()->getFindUpRoomData(room.getHallId(), room.getRoomId(), gold);
  if (!up) return;
  // The dialog appears once for this layer; later offers go to the start menu, and the room must
  // be set before the menu is rebuilt.
  if (isShowedUpRoomHintAlert_) {
    getGameManager()->setCanUpRoomData(up);
    resetStartMenu();
    return;
  }
  auto alerts = getAlertRootLayer();
  auto dialog = alerts ? alerts->addAlertLayerWithConfig(AlertId::kSeatUpRoomHint, {{"hallName", up->getName()}}) : nullptr;
  if (!dialog) return;
  // Set only once the dialog exists, so a failed attempt leaves the hint for the next call.
  isShowedUpRoomHintAlert_ = true;
  dialog->setField("upRoomData", up->toTable());
}

}  // namespace mj
