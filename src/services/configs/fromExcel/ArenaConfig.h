#pragma once
#include "services/configs/fromExcel/DataTable.h"

namespace mj {

// The six arena levels in order ({level, minPoint, maxPoint (-1: no bound), title, icon, smallIcon,
// titleFrame, headFrame}), read from "config/ArenaConfig.json".
DataTableHolder& ArenaConfig();

}  // namespace mj
