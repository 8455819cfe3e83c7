/*
 * Defines the fields of a newbie gift day with their types and defaults, and reads them with a
 * fallback for values of the wrong type.
 */
#include "services/models/activity/NewbieGiftData.h"

namespace mj {

const ModelBase::Schema& NewbieGiftData::schema() {
  static const Schema fields = {
      {"id", "number", 0},           {"day", "number", 0},           {"title", "string", ""},
      {"titleImg", "string", ""},    {"itemsDesc", "string", ""},    {"representDesc", "string", ""},
      {"valueDesc", "string", ""},   {"representItem", "table", pf::Table::object()},
      {"items", "table", pf::Table::array()}, {"status", "number", -1},
  };
  return fields;
}

// A value that is not a number reads as 0, not as the field's default.
long long NewbieGiftData::number(const std::string& name) const {
  const pf::Table& value = getField(name);
  return value.is_number() ? value.get<long long>() : 0;
}

const std::string& NewbieGiftData::text(const std::string& name) const {
  // Static because the method returns a reference, which must outlive the call.
  static const std::string empty;
  const pf::Table& value = getField(name);
  return value.is_string() ? value.get_ref<const std::string&>() : empty;
}

pf::Table NewbieGiftData::toTable() const {
  // Repeats the schema's names; a new field belongs in both lists.
  return getProperties({"id", "day", "title", "titleImg", "itemsDesc", "representDesc", "valueDesc", "representItem", "items", "status"});
}

}  // namespace mj
