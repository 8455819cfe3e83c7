/*
 * Keeps a level's fields by name under one schema and adds the export to a table and the range
 * test.
 */
#include "services/models/arena/ArenaLevelData.h"

namespace mj {

const ModelBase::Schema& ArenaLevelData::schema() {
  static const Schema fields = {
      {"level", "number", 1},       {"point", "number", 0},       {"minPoint", "number", 0},
      {"maxPoint", "number", 0},    {"title", "string", nullptr}, {"icon", "string", nullptr},
      {"smallIcon", "string", nullptr}, {"titleFrame", "string", nullptr}, {"headFrame", "string", nullptr},
  };
  return fields;
}

std::shared_ptr<ArenaLevelData> ArenaLevelData::create(const pf::Table& table) {
  if (!table.is_object()) return nullptr;
  return ModelBase::create<ArenaLevelData>(table);
}

pf::Table ArenaLevelData::toTable() const {
  pf::Table table = pf::Table::object();
  for (const Field& field : getSchema()) {
    // A field that is still null, such as a title never set, is left out.
    if (!getField(field.name).is_null()) table[field.name] = getField(field.name);
  }
  return table;
}

bool ArenaLevelData::holds(long long points) const {
  // Both ends belong to the range: with 100 to 199, 199 is held and 200 is not.
  return getMinPoint() <= points && (getMaxPoint() == -1 || points <= getMaxPoint());
}

}  // namespace mj
