#pragma once
#include "services/models/pay/PayTypeData.h"
#include "ui/uikit/AlertLayerBase.h"

namespace mj {

// What the target of an offer dialog with an inline pay-type picker (the screen's controller) may
// offer: a pay type was chosen for the dialog's goods.
class PayTypeSelectedTarget : public virtual ViewTarget {
 public:
  virtual void payTypePickerDidSelectedPayType(AlertLayerBase& dialog, const PayTypeData& payType) = 0;
};

}  // namespace mj
