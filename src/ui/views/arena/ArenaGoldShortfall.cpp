/*
 * Chooses between two dialogs by the size of the shortfall and opens at most one.
 */
#include "ui/views/arena/ArenaGoldShortfall.h"

#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/models/relief/ReliefManager.h"
#include "ui/views/pay/PayAlertOpeners.h"
#include "ui/views/reward/RewardAlertOpeners.h"

namespace mj {

void ArenaGoldShortfall::offer(AlertRootLayer& alerts, long long shortfall, const std::string& reason) {
  // A shortfall of 3000 still gets the relief, 3001 goes to the recharge.
  if (gMgr().getReliefManager()->checkNetRelief() && shortfall <= kReliefMostShortfall) {
    if (!alerts.getAlertLayerWithId(AlertId::kGoldRelief)) RewardAlertOpeners(alerts).showNetRelief();
    return;
  }
  PayAlertOpeners(alerts).showArenaGoldNotEnoughAlert(shortfall, reason);
}

}  // namespace mj
