#pragma once
#include <string>

#include "platform/base/Table.h"

namespace mj {

// A schema record's field read as its type: 0, false or "" when it holds no value of that type.
inline int intValue(const pf::Table& value) { return value.is_number() ? value.get<int>() : 0; }
inline long long wideValue(const pf::Table& value) { return value.is_number() ? value.get<long long>() : 0; }
inline bool flagValue(const pf::Table& value) { return value.is_boolean() && value.get<bool>(); }
inline const std::string& textValue(const pf::Table& value) {
  static const std::string none;
  return value.is_string() ? value.get_ref<const std::string&>() : none;
}

}  // namespace mj
