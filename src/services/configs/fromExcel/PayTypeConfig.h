#pragma once
#include "services/configs/fromExcel/DataTable.h"

namespace mj {

// The pay types that may be offered ({id, name, icon, smallIcon}, optional discount in percent),
// seven rows, read from "config/PayTypeConfig.json".
DataTableHolder& PayTypeConfig();

}  // namespace mj
