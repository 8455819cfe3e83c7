#pragma once
#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/ViewTarget.h"

namespace mj {

// What the diamond purchase's confirmation reports to its target, the screen. A dialog whose
// target lacks it just closes.
class GoodsBuyAlertTarget : public virtual ViewTarget {
 public:
  virtual void goodsBuyAlertDidClickedConfirm(AlertLayerBase& dialog) = 0;
  virtual void goodsBuyAlertDidClickedClose(AlertLayerBase& dialog) = 0;
};

}  // namespace mj
