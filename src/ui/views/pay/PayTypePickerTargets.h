#pragma once
#include "services/models/pay/PayTypeData.h"
#include "ui/uikit/ViewTarget.h"

namespace mj {

class AlertLayerBase;
class PayTypePicker;

// What the target of the pay-type dialog may offer: a cell was pressed; the dialog was closed by its
// close button or the back key. Without them the dialog hides itself.
class PayTypePickerLayerTarget : public virtual ViewTarget {
 public:
  virtual void payTypePickerDidSelectedPayType(AlertLayerBase& picker, const PayTypeData& payType) = 0;
  virtual void payTypePickerDidClickedClose(AlertLayerBase& picker) = 0;
};

// What the host of an inline picker may offer: one of its cells was pressed.
class PayTypePickerCellTarget : public virtual ViewTarget {
 public:
  virtual void payTypePickerCellDidClicked(PayTypePicker& picker, const PayTypeData& payType) = 0;
};

// What the target of the pay-failed dialog may offer: a pay-type cell was tapped; the frame's close
// button was tapped. The right button goes to AlertClickedRightTarget.
class PayFailTarget : public virtual ViewTarget {
 public:
  virtual void payFailDidSelectedPayType(AlertLayerBase& dialog, const PayTypeData& payType) = 0;
  virtual void payFailDidClosed(AlertLayerBase& dialog) = 0;
};

}  // namespace mj
