#pragma once
#include "services/configs/fromExcel/DataTable.h"

namespace mj {

// The profiles of the single-play robots: uid, nickname, sex (1 male, 0 female), lv, title (an id
// of the title table), city; read from "config/SingleRobotInfoConfig.json".
DataTableHolder& SingleRobotInfoConfig();

}  // namespace mj
