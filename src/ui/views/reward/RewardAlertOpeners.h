#pragma once
#include "services/models/relief/ReliefData.h"
#include "ui/uikit/AlertRootLayer.h"

namespace mj {

// The reward dialogs: an award, a new title, a level-up, the new player's gift and the relief.
class RewardAlertOpeners {
 public:
  explicit RewardAlertOpeners(AlertRootLayer& alerts) : alerts_(alerts) {}

  AlertLayerBasePtr showGainAwardAlert(const pf::Table& awards);
  AlertLayerBasePtr showTitleCompleteAlert(const pf::Table& titles);
  AlertLayerBasePtr showLevelUp(int oldLevel, int newLevel);
  // Dialogs of their own built on a text-dialog row (given as `info`; they take the row's number).
  AlertLayerBasePtr showNewPlayerGift(const pf::Table& award);
  AlertLayerBasePtr showSingleNewPlayerGift(const pf::Table& award);
  AlertLayerBasePtr showSingleRelief();
  AlertLayerBasePtr showNetRelief();

 private:
  AlertLayerBasePtr openRelief(int rowId, const std::shared_ptr<ReliefData>& relief);

  AlertRootLayer& alerts_;
};

}  // namespace mj
