#pragma once
#include "services/configs/fromExcel/DataTable.h"

namespace mj {

// The texts of the phone's reminders by id: `title` (absent for the daily reminders) and
// `content`, whose "%d" takes a number. Read from "config/PushConfig.json".
DataTableHolder& PushConfig();

}  // namespace mj
