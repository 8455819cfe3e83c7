/*
 * Opens two dialogs on the table's dialog stack. The give-up offer takes its dialog id, reason
 * text and goods from the room data, is opened through PayAlertOpeners and then gets a timer that
 * presses its refusal. Outside single play it also involves the package manager: before the
 * opening to request a trigger, and after it to record that the offer was shown.
 */
#include "ui/views/game/table/TableAlertOpeners.h"

#include <algorithm>

#include "platform/base/TableReader.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/GameModeConfig.h"
#include "ui/views/pay/QuickRechargeAlertLayer.h"
#include "services/configs/PackageIdConfig.h"
#include "services/models/goods/GoodsManager.h"
#include "services/models/package/PackageManager.h"
#include "table/seat/SeatManager.h"
#include "ui/views/pay/PayAlertOpeners.h"

namespace mj {

AlertLayerBasePtr TableAlertOpeners::showRealTimeSettle(int mode) {
  return alerts_.openView("RealTimeSettleLayer", {std::nullopt, {{"modeType", mode}}, nullptr});
}

AlertLayerBasePtr TableAlertOpeners::showSurrenderAlert(const pf::Table& roomData) {
  if (!roomData.is_object()) return nullptr;
  const int mode = pf::TableReader::fieldOr(roomData, "modeType", kGameSingleMode);
  // A mode other than online and arena counts as single play, and so does a room without modeType.
  const bool single = mode != kGameOnlineMode && mode != kGameArenaMode;
  const int id = single ? AlertId::kSingleXueZhanBroke : AlertId::kXueZhanBroke;
  const char* reason = mode == kGameOnlineMode ? "联机-认输" : mode == kGameArenaMode ? "竞技场-认输" : "单机-认输";
  const int goodsId =
      gMgr().getSeatManager()->getGiveUpRechargeGoodsId(pf::TableReader::fieldOr(roomData, "roomId", 0));
  const std::shared_ptr<GoodsData> goods = gMgr().getGoodsManager()->getGoodsWithId(goodsId);
  if (!goods) return nullptr;
  if (!single) {
    goods->setPackageId(PackageIdConfig::kPoChanKuaiChong);
    gMgr().getPackageManager()->requestCommonTrigger(PackageIdConfig::kPoChanKuaiChong, goods->getId());
  }
  AlertLayerBasePtr alert = PayAlertOpeners(alerts_).showQuickRechargeAlertWithConfigId(id, goods, reason);
  if (!alert) return nullptr;
  scheduleSurrenderRefusal(alert);
  // Set after the null test, so an offer that failed to open does not count as shown today.
  if (!single) gMgr().getPackageManager()->setIsTodayDidShowSeatRecharge(true);
  return alert;
}

void TableAlertOpeners::scheduleSurrenderRefusal(const AlertLayerBasePtr& alert) {
  // The dialog and the stack may both be gone after 8 s, so the timer keeps neither alive. It does
  // not capture this either, so the opener need not outlive the wait.
  std::weak_ptr<AlertLayerBase> weakAlert = alert;
  std::weak_ptr<pf::Node> weakSelf = alerts_.shared_from_this();
  // The dialog runs the wait itself, so a dialog that left the screen waits for nothing.
  alert->runAction(pf::Sequence::create(
      {pf::DelayTime::create(kSurrenderAutoRefuseDelay), pf::CallFunc::create([weakAlert, weakSelf] {
         const auto open = weakAlert.lock();
         // The static cast holds because the pointer was taken from alerts_, which is an
         // AlertRootLayer.
         const auto self = std::static_pointer_cast<AlertRootLayer>(weakSelf.lock());
         if (!open || !self) return;
         const AlertRootLayer::AlertArr& alerts = self->getAlertArr();
         // A dialog can still be alive after it left the stack; its refusal must not be pressed
         // then.
         if (std::find(alerts.begin(), alerts.end(), open) == alerts.end()) return;
         if (const auto offer = std::dynamic_pointer_cast<QuickRechargeAlertLayer>(open)) offer->leftOnClicked();
       })}));
}

}  // namespace mj
