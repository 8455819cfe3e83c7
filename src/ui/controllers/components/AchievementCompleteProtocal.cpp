/*
 * Hands the share click to the controller's ShareComponent; without that component the click does
 * nothing.
 */
#include "ui/controllers/components/AchievementCompleteProtocal.h"

#include "ui/controllers/ControllerBase.h"
#include "ui/controllers/components/ShareComponent.h"

namespace mj {

void AchievementCompleteProtocal::achievementCompleteAlertDidClickedShare(AlertLayerBase&) {
  if (auto* share = getController().findComponent<ShareComponent>()) share->shareToWeChat();
}

}  // namespace mj
