#pragma once
#include "services/configs/fromExcel/DataTable.h"

namespace mj {

// The hints at the top of the table, read from "config/TableTipConfig.json": `id`, the kind
// `typeId` (1 common, 2 limited-times, 3 trigger), `proiority` (smaller is more important),
// `showTime` in seconds, `single` (valid in single play too), `hallIdArr` (the halls where the row
// is valid; absent: every hall) and the text `content`.
DataTableHolder& TableTipConfig();

}  // namespace mj
