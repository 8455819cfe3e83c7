#pragma once
#include "services/configs/fromExcel/DataTable.h"

namespace mj {

// The nine daily tasks by id, read from "config/TaskConfig.json": texts, goal, special flag,
// weight, the go-to jump (actionId with params), the reward items and the icon.
DataTableHolder& TaskConfig();

}  // namespace mj
