#pragma once
#include "services/configs/fromExcel/DataTable.h"

namespace mj {

// The illustrated guides of the variants, keyed by game type ({id, modeArr, msg, privateStart,
// privateLength, publicStart, publicLength}), read from "config/GameTypeGuideConfig.json".
DataTableHolder& GameTypeGuideConfig();

}  // namespace mj
