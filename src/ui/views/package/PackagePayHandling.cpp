/*
 * Turns two payment messages into changes of a dialog: a matching cancel or a failed order frees
 * the buy button, and a paid order hides the dialog.
 */
#include "ui/views/package/PackagePayHandling.h"

#include "services/models/pay/OrderStatus.h"
#include "platform/base/TableReader.h"

namespace mj {

void PackagePayHandling::didCancelPay(const BusPayload& event, const GoodsData* goods, VKButton* button) {
  const auto* cancelled = event.getObject<std::shared_ptr<const GoodsData>>();
  // The message must carry goods. Ids are compared, not pointers, so another object for the same
  // goods still matches.
  if (!cancelled || !*cancelled || !goods || !button) return;
  if ((*cancelled)->getId() == goods->getId()) button->setEnabled(true);
}

void PackagePayHandling::payResult(const BusPayload& event, AlertLayerBase& dialog, VKButton* button) {
  const pf::Table& status = pf::TableReader::field(pf::TableReader::field(event.data, "data"), "status");
  if (!status.is_number()) return;
  using namespace OrderStatus;
  switch (status.get<int>()) {
    case kPaySucceeded:
      dialog.hide(true);
      break;
    case kPayFailed:
    case kSubmitOrderFailed:
    case kSubmitOrderUnkown:
      if (button) button->setEnabled(true);
      break;
    default:
      break;
  }
}

}  // namespace mj
