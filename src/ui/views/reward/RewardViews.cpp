/*
 * Runs the registration of each reward dialog included here, so that one call makes all their view
 * names known to the registry.
 */
#include "ui/views/reward/RewardViews.h"

#include "ui/views/reward/GainAwardAlertLayer.h"
#include "ui/views/reward/NewPlayerGiftAlertLayer.h"
#include "ui/views/reward/ReliefAlertLayer.h"
#include "ui/views/reward/UpdateLevel.h"

namespace mj {

void RewardViews::registerViews() {
  ReliefAlertLayer::registerView();
  GainAwardAlertLayer::registerView();
  UpdateLevel::registerView();
  NewPlayerGiftAlertLayer::registerView();
}

}  // namespace mj
