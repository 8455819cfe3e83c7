/*
 * Passes the share press of the achievement dialog on to the controller's WeChat share; the dialog
 * itself is not touched.
 */
#include "app/controllers/components/AchievementCompleteProtocal.h"

#include "app/controllers/ControllerBase.h"

namespace mj {

void AchievementCompleteProtocal::achievementCompleteAlertDidClickedShare(AlertLayerBase&) {
  getController().shareToWeChat();
}

}  // namespace mj
