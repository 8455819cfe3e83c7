#pragma once
#include <memory>
#include <vector>

#include "services/models/base/ModelBase.h"
#include "services/models/item/ItemData.h"
#include "platform/base/Table.h"

namespace mj {

// Equipment to tell the player about: gone, or soon to go. `items` are lines {id, count}, the count
// being the days left (0 for gone items); the item records follow the lines in order.
class ItemTimeOverData : public ModelBase {
 public:
  static const Schema& schema();
  const char* getClassName() const override { return "ItemTimeOverData"; }
  const Schema& getSchema() const override { return schema(); }

  // None without a table or without any line.
  static std::shared_ptr<ItemTimeOverData> create(const pf::Table& table);

  const pf::Table& getItems() const { return getField("items"); }
  const ItemDataArr& getItemDataArr() const { return itemDataArr_; }
  void setItemDataArr(ItemDataArr items) { itemDataArr_ = std::move(items); }

  pf::Table toTable() const override { return pf::Table{{"items", getItems()}}; }
  std::string tostring() const override { return "<ItemTimeOverData>"; }

 private:
  ItemDataArr itemDataArr_;
};

using ItemTimeOverDataPtr = std::shared_ptr<ItemTimeOverData>;

}  // namespace mj
