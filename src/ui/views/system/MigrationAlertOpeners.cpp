/*
 * Opens the migration dialogs from their alert config rows, changing the row before the alert
 * layer is built from it. Each method returns nullptr when its row is missing, so callers must
 * check the result.
 */
#include "ui/views/system/MigrationAlertOpeners.h"

#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/models/alert/AlertManager.h"
#include "services/models/customized/CustomizedManager.h"

namespace mj {

NormalAlertLayerPtr MigrationAlertOpeners::openMigrationAlert(int id, const std::string& message, bool forced) {
  std::optional<pf::Table> row = gMgr().getAlertManager()->getAlertData(id);
  if (!row) return nullptr;
  (*row)["msg"] = message;
  // A forced notice overrides the row's own flags for closing; otherwise they stay as configured.
  if (forced) {
    (*row)["needCloseBtn"] = false;
    (*row)["enableBack"] = false;
    (*row)["enableOutside"] = false;
  }
  return alerts_.addAlertLayer(*row);
}

NormalAlertLayerPtr MigrationAlertOpeners::showQianyiTipUpdateAlert(const std::string& message, bool forced) {
  // This call comes before the row is looked up, so it is made even when no dialog opens.
  gMgr().getCustomizedManager()->stQianyiTipUpdateAlertShow(forced);
  return openMigrationAlert(AlertId::kQianyiTipUpdate, message, forced);
}

NormalAlertLayerPtr MigrationAlertOpeners::showQianyiForceUpdateAlert(const std::string& message, bool forced) {
  gMgr().getCustomizedManager()->stQianyiForceUpdateAlertShow();
  return openMigrationAlert(AlertId::kQianyiForceUpdate, message, forced);
}

NormalAlertLayerPtr MigrationAlertOpeners::showQianyiGetAwardAlert(const std::string& message) {
  return openMigrationAlert(AlertId::kQianyiGetAward, message, false);
}

// No text is passed in here: the row is used with its own message.
NormalAlertLayerPtr MigrationAlertOpeners::showQianyiGetAwardFailedAlert() {
  std::optional<pf::Table> row = gMgr().getAlertManager()->getAlertData(AlertId::kQianyiGetAwardFailed);
  return row ? alerts_.addAlertLayer(*row) : nullptr;
}

}  // namespace mj
