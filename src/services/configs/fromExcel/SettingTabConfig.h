#pragma once
#include "services/configs/fromExcel/DataTable.h"

namespace mj {

// The settings window's tabs in row order: `tid`, `name` and `seq`, read from
// "config/SettingTabConfig.json".
DataTableHolder& SettingTabConfig();

}  // namespace mj
