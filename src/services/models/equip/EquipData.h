#pragma once
#include <memory>
#include <vector>

#include "services/models/base/ModelBase.h"
#include "services/models/item/ItemData.h"
#include "platform/base/Table.h"

namespace mj {

// One installed piece of equipment: the equipment part it sits in and the item worn there.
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

  pf::Table toTable() const override;

 private:
  ItemDataPtr itemData_;
};

using EquipDataPtr = std::shared_ptr<EquipData>;
using EquipDataList = std::vector<EquipDataPtr>;

}  // namespace mj
