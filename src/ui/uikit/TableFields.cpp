/*
 * Looks up single fields without failing: the typed readers all go through field and then check
 * the type of what it returns.
 */
#include "ui/uikit/TableFields.h"

namespace mj {

const pf::Table& TableFields::field(const pf::Table& table, const char* key) {
  // One shared null serves every miss. A hit refers into the caller's table and must not outlive
  // it.
  static const pf::Table none;
  if (!table.is_object()) return none;
  const auto it = table.find(key);
  return it != table.end() ? *it : none;
}

int TableFields::intOf(const pf::Table& table, const char* key, int fallback) {
  const pf::Table& value = field(table, key);
  return value.is_number() ? value.get<int>() : fallback;
}

bool TableFields::flagOf(const pf::Table& table, const char* key) {
  const pf::Table& flag = field(table, key);
  return flag.is_boolean() && flag.get<bool>();
}

std::string TableFields::textOf(const pf::Table& table, const char* key) {
  const pf::Table& text = field(table, key);
  return text.is_string() ? text.get<std::string>() : std::string();
}

}  // namespace mj
