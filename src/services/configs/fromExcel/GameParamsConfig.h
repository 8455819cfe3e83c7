#pragma once
#include <string>

#include "services/configs/fromExcel/DataTable.h"

namespace mj {

// Fixed numeric game parameters, rows of `key` and `value`, read from
// "config/GameParamsConfig.json".
DataTableHolder& GameParamsConfig();

// The arena room chosen until the player chooses one.
inline constexpr const char* kDefaultRoomId = "defaultRoomId";

// The table's value for the key, unless it is missing or false; else the default.
pf::Table getParamValue(const std::string& key, const pf::Table& defaultValue = nullptr);

}  // namespace mj
