#pragma once
#include "services/configs/fromExcel/DataTable.h"

namespace mj {

// The button table: one row per button look, keyed by the type ids of ButtonIdConfig, read from
// "config/ButtonConfig.json". Columns a row leaves out take the button factory's defaults.
DataTableHolder& BottonConfig();

}  // namespace mj
