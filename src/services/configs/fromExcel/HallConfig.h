#pragma once
#include "services/configs/fromExcel/DataTable.h"

namespace mj {

// The hall table: one row per hall of every game mode (name, mode, show order and flag, the
// button and title pictures), read from "config/HallConfig.json".
DataTableHolder& HallConfig();

}  // namespace mj
