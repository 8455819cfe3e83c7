/*
 * Handles the confirmed phone-credit form by storing the number, then sending the exchange through
 * the bag manager for the item the form carries.
 */
#include "ui/controllers/components/ExchangeHuafeiProtocal.h"

#include "services/ManagerRegistry.h"
#include "ui/controllers/ControllerBase.h"
#include "ui/controllers/components/ItemDialogSupport.h"
#include "services/models/bag/BagManager.h"
#include "services/models/item/ItemManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/Log.h"
#include "services/utils/UserDefaultManager.h"
#include "ui/views/bag/ItemAlertOpeners.h"

namespace mj {

void ExchangeHuafeiProtocal::exchangeHuafeiLayerClickedConfirm(AlertLayerBase& form, const std::string& phone) {
  print_app("ExchangeHuafeiProtocal:exchangeHuafeiLayerClickedConfirm");
  // Keeps the form alive to the last line, even if a call in between drops another owner's
  // reference.
  const auto keepAlive = form.shared_from_this();
  setValue(kExchangePhone, phone);
  const ItemDataPtr item = ItemDialogSupport::itemOf(form);
  // The request uses the config row found by the item's id; without an item or a row nothing is
  // sent and no failure dialog opens.
  if (const ItemDataPtr row = item ? gMgr().getItemManager()->getItemConfigDataWithId(item->getId()) : nullptr) {
    const SendResult sent = gMgr().getBagManager()->requestExchangeHuafei(ItemDialogSupport::playerId(), row, phone);
    ControllerBase* controller = ItemDialogSupport::current();
    if (!sent && controller && controller->getAlertRootLayer()) {
      ItemAlertOpeners(*controller->getAlertRootLayer()).showExchangeHuafeiFailed(row, sent.message);
    }
  }
  form.hide(true);
}

}  // namespace mj
