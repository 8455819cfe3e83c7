/*
 * Describes one relief icon entry through a schema with defaults, and reads its fields through
 * helpers that check the stored type first.
 */
#include "services/models/relief/ReliefIconData.h"

#include <vector>

#include "services/models/item/ItemData.h"
#include "services/utils/ImageUrlFunctions.h"

namespace mj {

const ModelBase::Schema& ReliefIconData::schema() {
  static const Schema fields = {
      {"id", "number", 0},        {"name", "string", ""}, {"icon", "string", ""},
      {"goldCount", "number", 0}, {"weight", "number", 0},
  };
  return fields;
}

std::string ReliefIconData::getIconUrl() const { return NetImageUrl(getIcon(), ItemData::kDefaultIcon); }

pf::Table ReliefIconData::getItemConfig() const {
  std::vector<std::string> all;
  // Taking the names from the schema means that a field added there also appears in the item
  // configuration.
  for (const Field& field : schema()) all.push_back(field.name);
  return getProperties(all);
}

long long ReliefIconData::number(const char* name) const {
  const pf::Table& value = getField(name);
  // A value of another type reads as 0, as text gives an empty string, instead of failing in the
  // conversion.
  return value.is_number() ? value.get<long long>() : 0;
}

std::string ReliefIconData::text(const char* name) const {
  const pf::Table& value = getField(name);
  return value.is_string() ? value.get<std::string>() : std::string();
}

}  // namespace mj
