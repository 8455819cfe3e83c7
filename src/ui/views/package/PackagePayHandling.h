#pragma once
#include "services/models/goods/GoodsData.h"
#include "services/utils/BusPayload.h"
#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/VKButton.h"

namespace mj {

// How a package dialog follows the payment its buy button started: the button, disabled by the
// tap, is enabled again when the payment of the dialog's goods is abandoned or the order fails,
// and a paid order closes the dialog. The pay result names no goods, so it reaches every open
// dialog of its kind.
class PackagePayHandling {
 public:
  // "didCancelPay" {data = goods}: only a cancel of goods with the dialog's id counts.
  static void didCancelPay(const BusPayload& event, const GoodsData* goods, VKButton* button);
  // The kind's pay result {data = order}.
  static void payResult(const BusPayload& event, AlertLayerBase& dialog, VKButton* button);
};

}  // namespace mj
