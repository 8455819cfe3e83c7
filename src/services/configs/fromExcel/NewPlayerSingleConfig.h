#pragma once
#include "services/configs/fromExcel/DataTable.h"

namespace mj {

// The single-play welcome gift: one award whose items ({id, count}) the player receives once,
// read from "config/NewPlayerSingleConfig.json".
DataTableHolder& NewPlayerSingleConfig();

}  // namespace mj
