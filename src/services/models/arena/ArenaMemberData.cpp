/*
 * Builds arena players on top of the user record by adding the arena's own fields to its schema.
 * That joined schema drives update, while toTable adds the arena's part to the base form. Values
 * live in the model's named fields, so a new arena field needs an entry in arenaFields to be
 * covered by both.
 */
#include "services/models/arena/ArenaMemberData.h"

#include "services/utils/LocalDataKeys.h"
#include "services/utils/VKData.h"
#include "platform/base/TableReader.h"

namespace mj {

namespace {

const ModelBase::Schema& arenaFields() {
  // Each entry is name, type and default. items and fromName default to null, so toTable leaves
  // them out until they are set.
  static const ModelBase::Schema fields = {
      {"deltaGold", "number", 0},    {"redEnvelopeGold", "number", 0}, {"addArenaPoint", "number", 0},
      {"equipAddGold", "number", 0}, {"equipAddExp", "number", 0},     {"vipAddGold", "number", 0},
      {"vipAddExp", "number", 0},    {"seatId", "number", 0},          {"items", "table", pf::Table()},
      {"groupId", "number", 0},      {"ready", "boolean", false},      {"fromName", "string", pf::Table()},
      {"isRobot", "boolean", false},
  };
  return fields;
}

}  // namespace

// During a base constructor, virtual calls such as getSchema do not reach this class. Construction
// is therefore deferred and run here.
ArenaMemberData::ArenaMemberData(const pf::Table& table) : UserData(Deferred{}) { construct(table); }

std::shared_ptr<ArenaMemberData> ArenaMemberData::create(const pf::Table& table) {
  if (!table.is_object()) return nullptr;
  return std::make_shared<ArenaMemberData>(table);
}

const ModelBase::Schema& ArenaMemberData::schema() {
  static const Schema fields = extend(UserData::schema(), arenaFields());
  return fields;
}

pf::Table ArenaMemberData::toTable() const {
  pf::Table table = UserData::toTable();
  // These three are not part of arenaFields, so the loop below would not write them.
  for (const char* name : {"online", "arenaLv", "arenaPoint"}) {
    if (!getField(name).is_null()) table[name] = getField(name);
  }
  for (const Field& field : arenaFields()) {
    if (!getField(field.name).is_null()) table[field.name] = getField(field.name);
  }
  return table;
}

void ArenaMemberData::update(const pf::Table& table) {
  if (!table.is_object()) return;
  for (const Field& field : getSchema()) {
    // Missing and null fields keep their current value: a push of only {"ready": true} leaves a
    // seatId of 3 alone.
    const auto found = table.find(field.name);
    if (found != table.end() && !found->is_null()) setField(field.name, *found);
  }
  setIconUrl(std::nullopt);
}

// Both sides fall back to 0, so without the first test a member with no uid would pass for the
// player when no uid is stored.
bool ArenaMemberData::getSelf() const { return getUid() != 0 && getUid() == pf::TableReader::fieldOr(VKData(), kUid, 0); }

}  // namespace mj
