#pragma once
#include "ui/controllers/components/ControllerComponent.h"
#include "services/models/item/ItemData.h"
#include "platform/engine/Node.h"

namespace mj {

// Answers the bag's item list: a cell with an item opens the item's detail beside the cell and
// marks the item as seen. Attached to the bag screen's controller.
class ItemListViewProtocal : public ControllerComponent {
 public:
  ItemListViewProtocal() : ControllerComponent("ItemListViewProtocal") {}

  // `item` is the cell's bag item, none for an empty cell (which does nothing).
  void bagItemListDidClickedCell(pf::Node& list, pf::Node& cell, const ItemDataPtr& item);
  // The detail dialog of the item beside the cell, shared with the equipment slots.
  static void showItemDetail(pf::Node& cell, const ItemData& item);
};

}  // namespace mj
