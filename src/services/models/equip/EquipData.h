#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/models/base/ModelBase.h"
#include "services/models/item/ItemData.h"
#include "platform/base/Table.h"

namespace mj {

// One worn piece of equipment: the slot it sits in and the item worn there. The wire form (a list
// named equips wherever the server sends one) is {partId, item {id, count}}; the bag's own install
// makes records of a slot and an item without the item table.
class EquipData : public ModelBase {
 public:
  EquipData() = default;

  static const Schema& schema();
  const char* getClassName() const override { return "EquipData"; }
  const Schema& getSchema() const override { return schema(); }

  // The record of a player's or the equipment answer's entry; none only for no table at all.
  static std::shared_ptr<EquipData> create(const pf::Table& table);

  int getPartId() const;
  void setPartId(int partId) { setField("partId", partId); }
  const pf::Table& getItem() const { return getField("item"); }
  // The item worn; none when the entry carries no item table.
  const ItemDataPtr& getItemData() const { return itemData_; }
  void setItemData(ItemDataPtr item) { itemData_ = std::move(item); }
  // The id of the item worn; none without one.
  std::optional<int> getItemId() const;

  pf::Table toTable() const override;
  std::string tostring() const override { return tableText(); }

 private:
  ItemDataPtr itemData_;
};

using EquipDataPtr = std::shared_ptr<EquipData>;
using EquipDataList = std::vector<EquipDataPtr>;

}  // namespace mj
