/*
 * Turns the buttons of the sale dialogs into bag requests. The item, the count and the unit price
 * are read from the fields of the dialog itself, and the player id comes from the shared dialog
 * support. The dialog is hidden after the request has been made, without waiting for an answer.
 */
#include "ui/controllers/components/SaleItemProtocal.h"

#include "services/ManagerRegistry.h"
#include "ui/controllers/components/AlertLayerProtocal.h"
#include "ui/controllers/components/ItemDialogSupport.h"
#include "services/models/bag/BagManager.h"
#include "services/utils/Log.h"

namespace mj {
namespace {

// A field that is missing or not a number reads as 0.
long long numberOf(const AlertLayerBase& dialog, const char* name) {
  const pf::Table value = AlertLayerProtocal::fieldOf(dialog, name);
  return value.is_number() ? value.get<long long>() : 0;
}

}  // namespace

void SaleItemProtocal::saleItemLayerDidClickedSale(AlertLayerBase& dialog) {
  print_app("SaleItemProtocal:saleItemLayerDidClickedSale");
  // Without an item nothing is requested, but the dialog still closes.
  if (const ItemDataPtr item = ItemDialogSupport::itemOf(dialog)) {
    gMgr().getBagManager()->requestSaleItem(ItemDialogSupport::playerId(), item->getId(), numberOf(dialog, "saleCount"),
                                            numberOf(dialog, "price"));
  }
  dialog.hide(true);
}

void SaleItemProtocal::saleItemLayerDidClickedSaleAll(AlertLayerBase& dialog) {
  print_app("SaleItemProtocal:saleItemLayerDidClickedSaleAll");
  if (const ItemDataPtr item = ItemDialogSupport::itemOf(dialog)) {
    // Timed items have their own request, and the count is the dialog's maximum, not the chosen
    // one.
    gMgr().getBagManager()->requestSaleTimeItem(ItemDialogSupport::playerId(), item->getId(),
                                                numberOf(dialog, "maxCount"), numberOf(dialog, "price"));
  }
  dialog.hide(true);
}

}  // namespace mj
