/*
 * Turns the confirm press of the exchange form into a request to the bag manager. The phone number
 * is stored first, then the form's item is looked up and the request sent, and the form is hidden
 * whatever came of it.
 */
#include "app/controllers/components/ExchangeHuafeiProtocal.h"

#include "app/ManagerRegistry.h"
#include "app/controllers/ControllerBase.h"
#include "app/controllers/components/ItemDialogSupport.h"
#include "app/models/bag/BagManager.h"
#include "app/models/item/ItemManager.h"
#include "app/utils/LocalDataKeys.h"
#include "app/utils/Log.h"
#include "app/utils/UserDefaultManager.h"

namespace mj {

void ExchangeHuafeiProtocal::exchangeHuafeiLayerClickedConfirm(AlertLayerBase& form, const std::string& phone) {
  print_app("ExchangeHuafeiProtocal:exchangeHuafeiLayerClickedConfirm");
  // Holds the form until the final hide, even if a call in between drops its other owners.
  const auto keepAlive = form.shared_from_this();
  setValue(kExchangePhone, phone);
  const ItemDataPtr item = ItemDialogSupport::itemOf(form);
  // The request takes the config row rather than the form's own item, so a form without an item,
  // or an id without a row, sends nothing.
  if (const ItemDataPtr row = item ? gMgr().getItemManager()->getItemConfigDataWithId(item->getId()) : nullptr) {
    const SendResult sent = gMgr().getBagManager()->requestExchangeHuafei(ItemDialogSupport::playerId(), row, phone);
    ControllerBase* controller = ItemDialogSupport::current();
    if (!sent && controller && controller->getAlertRootLayer()) {
      controller->getAlertRootLayer()->showExchangeHuafeiFailed(row, sent.message);
    }
  }
  form.hide(true);
}

}  // namespace mj
