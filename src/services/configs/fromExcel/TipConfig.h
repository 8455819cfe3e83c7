#pragma once
#include "services/configs/fromExcel/DataTable.h"

namespace mj {

// The loading tips ({id, content}; ids 1 to 20 in order; feature names in 【】), read from
// "config/TipConfig.json".
DataTableHolder& TipConfig();

}  // namespace mj
