/*
 * Passes the confirmed real-goods form on to a confirmation dialog, with the entries stored first
 * and the item replaced by its config row.
 */
#include "ui/controllers/components/ExchangeRealProtocal.h"

#include "services/ManagerRegistry.h"
#include "ui/controllers/ControllerBase.h"
#include "ui/controllers/components/ItemDialogSupport.h"
#include "services/models/item/ItemManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/Log.h"
#include "services/utils/UserDefaultManager.h"
#include "ui/views/bag/ItemAlertOpeners.h"

namespace mj {

void ExchangeRealProtocal::exchangeRealLayerClickedConfirm(AlertLayerBase& form, const std::string& phone,
                                                           const std::string& name, const std::string& address) {
  // Phone, name and address never reach a log line.
  print_app("ExchangeRealProtocal:exchangeRealLayerClickedConfirm *** *** ***");
  const auto keepAlive = form.shared_from_this();
  // Stored before the item is looked up, so the entries are kept even when no confirmation can
  // open.
  setValue(kExchangeRealPhone, phone);
  setValue(kExchangeRealName, name);
  setValue(kExchangeRealAddress, address);
  const ItemDataPtr item = ItemDialogSupport::itemOf(form);
  const ItemDataPtr row = item ? gMgr().getItemManager()->getItemConfigDataWithId(item->getId()) : nullptr;
  ControllerBase* controller = ItemDialogSupport::current();
  // Without a row, a current controller or its alert layer the confirmation is skipped, and the
  // form still hides.
  if (row && controller && controller->getAlertRootLayer()) {
    ItemAlertOpeners(*controller->getAlertRootLayer()).showExchangeRealConfirm(row, phone, name, address);
  }
  form.hide(true);
}

}  // namespace mj
