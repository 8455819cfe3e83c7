#pragma once
#include <string>

#include "platform/base/Table.h"

namespace mj {

// A record field read as a number (0 when it holds none) or as a text (empty when it holds none).
inline long long numberValue(const pf::Table& value) { return value.is_number() ? value.get<long long>() : 0; }
inline std::string textValue(const pf::Table& value) {
  return value.is_string() ? value.get<std::string>() : std::string();
}

}  // namespace mj
