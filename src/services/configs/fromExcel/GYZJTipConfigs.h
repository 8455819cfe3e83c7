#pragma once
#include "services/configs/fromExcel/DataTable.h"

namespace mj {

// The Guiyang rule tips ({id, content}) under "config/": the limited-time tips (ids 1 to 6) and the
// plain tips (ids 1 to 4). No screen shows their rows: the Guiyang tables take the same rules from
// the shared table-tip table by id.
DataTableHolder& GYZJLimitTimeTipConfig();
DataTableHolder& GYZJTipConfig();

}  // namespace mj
