/*
 * Builds a worn-equipment record in two steps: the plain fields first, then an ItemData made from
 * the item table among them.
 */
#include "services/models/equip/EquipData.h"

#include "services/models/base/FieldValues.h"

namespace mj {

const ModelBase::Schema& EquipData::schema() {
  static const Schema fields = {{"partId", "number", 0}, {"item", "table", nullptr}};
  return fields;
}

std::shared_ptr<EquipData> EquipData::create(const pf::Table& table) {
  auto record = ModelBase::create<EquipData>(table);
  if (record) record->itemData_ = ItemData::create(record->getItem());
  return record;
}

int EquipData::getPartId() const { return intValue(getField("partId")); }

std::optional<int> EquipData::getItemId() const {
  return itemData_ ? std::optional<int>(itemData_->getId()) : std::nullopt;
}

pf::Table EquipData::toTable() const {
  pf::Table out = {{"partId", getPartId()}};
  // An entry without an item gives just {partId}, with no null item; an item set through
  // setItemData is not written.
  if (!getItem().is_null()) out["item"] = getItem();
  return out;
}

}  // namespace mj
