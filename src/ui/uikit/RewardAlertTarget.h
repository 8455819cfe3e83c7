#pragma once
#include "ui/uikit/ViewTarget.h"

namespace mj {

class AlertLayerBase;

// The close hooks of the reward dialogs (award, level-up, title, arena level), called on their
// target with the dialog; the target hides the dialog and opens whatever reward is still due.
class RewardAlertTarget : public virtual ViewTarget {
 public:
  virtual void gainAwardAlertDidClickedConfirm(AlertLayerBase&) {}
  virtual void gainAwardAlertDidClickedClose(AlertLayerBase&) {}
  virtual void updateLevelAlertDidClickedClose(AlertLayerBase&) {}
  virtual void titleCompleteAlertDidClickedClose(AlertLayerBase&) {}
  virtual void arenaLevelChangeAlertDidClickedClose(AlertLayerBase&) {}
};

}  // namespace mj
