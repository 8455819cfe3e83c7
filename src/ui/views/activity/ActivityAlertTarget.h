#pragma once
#include "ui/uikit/AlertLayerBase.h"

namespace mj {

// What the screen that opened the activity centre may offer: it closes the centre its own way.
struct ActivityAlertTarget : public virtual ViewTarget {
  virtual void activityAlertDidClickedClose(AlertLayerBase& alert) = 0;
};

}  // namespace mj
