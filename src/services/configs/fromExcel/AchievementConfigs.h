#pragma once
#include "services/configs/fromExcel/DataTable.h"

namespace mj {

// The achievement tables: the achievements (keyed by id: type, name, goal text, icon, goal,
// go-to jump, reward lines), the names of the achievement types, and the achievement tabs (keyed by
// tab id: order, name, the types listed under the tab).
DataTableHolder& AchievementConfig();
DataTableHolder& AchievementTypeConfig();
DataTableHolder& AchievementTabConfig();

}  // namespace mj
