#pragma once
#include <string>
#include <vector>

#include "platform/base/Table.h"

namespace mj {

// A record field read as a number (0 when it holds none) or as a text (empty when it holds none).
inline long long numberValue(const pf::Table& value) { return value.is_number() ? value.get<long long>() : 0; }
inline std::string textValue(const pf::Table& value) {
  return value.is_string() ? value.get<std::string>() : std::string();
}

// A record's field read as a number, or the fallback when the record or the number is missing.
inline long long numberOr(const pf::Table& table, const char* key, long long fallback = 0) {
  if (!table.is_object()) return fallback;
  const auto found = table.find(key);
  return found != table.end() && found->is_number() ? found->get<long long>() : fallback;
}

// A record's list field of ids; the entries that are not numbers are skipped.
inline std::vector<int> idList(const pf::Table& table, const char* key) {
  std::vector<int> ids;
  if (!table.is_object()) return ids;
  const auto found = table.find(key);
  if (found == table.end() || !found->is_array()) return ids;
  for (const pf::Table& id : *found) {
    if (id.is_number()) ids.push_back(id.get<int>());
  }
  return ids;
}

}  // namespace mj
