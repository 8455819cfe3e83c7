#pragma once
#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/ViewTarget.h"

namespace mj {

// What the advert dialog and the dialogs that share its buttons (the card-friend list full, the
// search result) report to their target, the screen. A dialog whose target lacks it just closes.
class AdAlertTarget : public virtual ViewTarget {
 public:
  virtual void AdAlertDidClickedConfirm(AlertLayerBase& alert) = 0;
  virtual void AdAlertDidClickedCancel(AlertLayerBase& alert) = 0;
  virtual void AdAlertDidClickedClose(AlertLayerBase& alert) = 0;
};

}  // namespace mj
