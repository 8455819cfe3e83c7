#pragma once
#include <string>

#include "ui/uikit/AlertRootLayer.h"

namespace mj {

// The dialogs of the account migration: the two update notices (top numbers, drawn above every other
// dialog) and the migration award.
class MigrationAlertOpeners {
 public:
  explicit MigrationAlertOpeners(AlertRootLayer& alerts) : alerts_(alerts) {}

  NormalAlertLayerPtr showQianyiTipUpdateAlert(const std::string& message, bool forced);
  NormalAlertLayerPtr showQianyiForceUpdateAlert(const std::string& message, bool forced);
  NormalAlertLayerPtr showQianyiGetAwardAlert(const std::string& message);
  NormalAlertLayerPtr showQianyiGetAwardFailedAlert();

 private:
  NormalAlertLayerPtr openMigrationAlert(int id, const std::string& message, bool forced);

  AlertRootLayer& alerts_;
};

}  // namespace mj
