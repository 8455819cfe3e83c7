#pragma once
#include "services/configs/fromExcel/DataTable.h"

namespace mj {

// The experience bound of each player level 1–60, read from "config/PlayerLevelConfig.json". The
// profile shows the server's own bound; the table ships for the levels' description.
DataTableHolder& PlayerLevelConfig();

}  // namespace mj
