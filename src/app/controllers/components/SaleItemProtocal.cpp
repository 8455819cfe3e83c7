/*
 * Sends the sale requests of the sell dialog to the bag manager, with count and price read from
 * the dialog's own fields. The two buttons differ in the request they make and the count field
 * they read. Both close the dialog, even when it holds no item and nothing was sent.
 */
#include "app/controllers/components/SaleItemProtocal.h"

#include "app/ManagerRegistry.h"
#include "app/controllers/components/AlertLayerProtocal.h"
#include "app/controllers/components/ItemDialogSupport.h"
#include "app/models/bag/BagManager.h"
#include "app/utils/Log.h"

namespace mj {
namespace {

// A field that does not hold a number reads as 0, and the request is sent with that 0.
long long numberOf(const AlertLayerBase& dialog, const char* name) {
  const pf::Table value = AlertLayerProtocal::fieldOf(dialog, name);
  return value.is_number() ? value.get<long long>() : 0;
}

}  // namespace

void SaleItemProtocal::saleItemLayerDidClickedSale(AlertLayerBase& dialog) {
  print_app("SaleItemProtocal:saleItemLayerDidClickedSale");
  if (const ItemDataPtr item = ItemDialogSupport::itemOf(dialog)) {
    gMgr().getBagManager()->requestSaleItem(ItemDialogSupport::playerId(), item->getId(), numberOf(dialog, "saleCount"),
                                            numberOf(dialog, "price"));
  }
  dialog.hide(true);
}

void SaleItemProtocal::saleItemLayerDidClickedSaleAll(AlertLayerBase& dialog) {
  print_app("SaleItemProtocal:saleItemLayerDidClickedSaleAll");
  if (const ItemDataPtr item = ItemDialogSupport::itemOf(dialog)) {
    // Reads maxCount where the plain sale reads saleCount, so a count picked in the dialog has no
    // effect here.
    gMgr().getBagManager()->requestSaleTimeItem(ItemDialogSupport::playerId(), item->getId(),
                                                numberOf(dialog, "maxCount"), numberOf(dialog, "price"));
  }
  dialog.hide(true);
}

}  // namespace mj
