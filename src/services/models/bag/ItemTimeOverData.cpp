#include "services/models/bag/ItemTimeOverData.h"

namespace mj {

const ModelBase::Schema& ItemTimeOverData::schema() {
  static const Schema fields = {{"id", "number", 0}, {"items", "table", pf::Table::array()}};
  return fields;
}

std::shared_ptr<ItemTimeOverData> ItemTimeOverData::create(const pf::Table& table) {
  if (!table.is_object()) return nullptr;
  const auto lines = table.find("items");
  if (lines == table.end() || !lines->is_array() || lines->empty()) return nullptr;
  auto record = ModelBase::create<ItemTimeOverData>(table);
  ItemDataArr items;
  for (const pf::Table& line : record->getItems()) {
    if (auto item = ItemData::create(line)) items.push_back(std::move(item));
  }
  record->itemDataArr_ = std::move(items);
  return record;
}

}  // namespace mj
