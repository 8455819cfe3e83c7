/*
 * Opens the detail dialog for a clicked bag cell and then tells the bag manager that the item was
 * looked at. The cell's rectangle is passed along in the dialog's fields.
 */
#include "app/controllers/components/ItemListViewProtocal.h"

#include "app/ManagerRegistry.h"
#include "app/controllers/components/ItemDialogSupport.h"
#include "app/models/bag/BagManager.h"
#include "app/utils/Log.h"

namespace mj {

void ItemListViewProtocal::bagItemListDidClickedCell(pf::Node&, pf::Node& cell, const ItemDataPtr& item) {
  print_app("ItemListViewProtocal:bagItemListDidClickedCell");
  // A cell without an item opens nothing and marks nothing as looked at.
  if (item) showItemDetail(cell, *item);
}

void ItemListViewProtocal::showItemDetail(pf::Node& cell, const ItemData& item) {
  ItemDialogSupport::push("ItemDetailLayer", item,
                          {{"itemCellRect", ItemDialogSupport::rectTable(ItemDialogSupport::cellRect(cell))}});
  gMgr().getBagManager()->didLookItem(item.getId());
}

}  // namespace mj
