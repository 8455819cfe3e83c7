#pragma once
#include "services/models/pay/PayTypeData.h"
#include "ui/uikit/AlertLayerBase.h"

namespace mj {

// What the target of a pack dialog with an inline pay-type picker (the screen's controller) may
// offer: a pay type was chosen for the pack's goods, and the pack stays open while it is paid.
class PackagePayTypeSelectedTarget : public virtual ViewTarget {
 public:
  virtual void packagePayTypePickerDidSelectedPayType(AlertLayerBase& dialog, const PayTypeData& payType) = 0;
};

}  // namespace mj
