#include "ui/controllers/components/AchievementCompleteProtocal.h"

#include "ui/controllers/ControllerBase.h"

namespace mj {

void AchievementCompleteProtocal::achievementCompleteAlertDidClickedShare(AlertLayerBase&) {
  getController().shareToWeChat();
}

}  // namespace mj
