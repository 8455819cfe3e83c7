#pragma once
#include "services/configs/fromExcel/DataTable.h"

namespace mj {

// The toast table: one row per ToastId number, its text (`content`, with #key# placeholders) and
// the seconds it stays before it fades (`showTime`, none for the default), read from
// "config/ToastConfig.json".
DataTableHolder& ToastConfig();

}  // namespace mj
