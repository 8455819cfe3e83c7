/*
 * Builds the sign-in state from an answer table and turns its item list into item records.
 */
#include "services/models/customized/CustomizedSignData.h"

namespace mj {

const ModelBase::Schema& CustomizedSignData::schema() {
  // Null defaults keep a missing field apart from a false or empty one.
  static const Schema fields = {
      {"resVer", "string", pf::Table()},
      {"enableAward", "boolean", pf::Table()},
      {"items", "table", pf::Table()},
  };
  return fields;
}

std::shared_ptr<CustomizedSignData> CustomizedSignData::create(const pf::Table& table) {
  if (!table.is_object()) return nullptr;
  auto data = ModelBase::create<CustomizedSignData>(table);
  const pf::Table& items = data->getItems();
  if (items.is_array()) {
    for (const pf::Table& entry : items) {
      // Entries that give no record are skipped, so itemDataArr_ can be shorter than items.
      if (auto item = ItemData::create(entry)) data->itemDataArr_.push_back(std::move(item));
    }
  }
  return data;
}

}  // namespace mj
