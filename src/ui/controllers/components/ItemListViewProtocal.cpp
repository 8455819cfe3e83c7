/*
 * Turns a tap on a bag cell into the item's detail dialog, passing the cell's screen rectangle
 * along, and reports the item to the BagManager as looked at.
 */
#include "ui/controllers/components/ItemListViewProtocal.h"

#include "services/ManagerRegistry.h"
#include "ui/controllers/components/ItemDialogSupport.h"
#include "services/models/bag/BagManager.h"
#include "services/utils/Log.h"

namespace mj {

void ItemListViewProtocal::bagItemListDidClickedCell(pf::Node&, pf::Node& cell, const ItemDataPtr& item) {
  print_app("ItemListViewProtocal:bagItemListDidClickedCell");
  if (item) showItemDetail(cell, *item);
}

void ItemListViewProtocal::showItemDetail(pf::Node& cell, const ItemData& item) {
  ItemDialogSupport::push("ItemDetailLayer", item,
                          {{"itemCellRect", ItemDialogSupport::rectTable(ItemDialogSupport::cellRect(cell))}});
  // Runs whether or not push() brought up a dialog.
  gMgr().getBagManager()->didLookItem(item.getId());
}

}  // namespace mj
