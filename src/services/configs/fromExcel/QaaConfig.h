#pragma once
#include "services/configs/fromExcel/DataTable.h"

namespace mj {

// The common questions in the order shown: `question` (one line) and its `answer`, read from
// "config/QaaConfig.json".
DataTableHolder& QaaConfig();

}  // namespace mj
