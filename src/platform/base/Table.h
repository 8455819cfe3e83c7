#pragma once
#include <nlohmann/json.hpp>

namespace pf {

// Plain tables (wire records, state files, layout files, bus payloads) are JSON values.
using Table = nlohmann::json;

}  // namespace pf
