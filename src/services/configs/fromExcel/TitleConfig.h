#pragma once
#include "services/configs/fromExcel/DataTable.h"

namespace mj {

// The titles, in table order (ascending ids): id, name, icon file and the ids of the achievements
// that earn the title, in order, read from "config/TitleConfig.json".
DataTableHolder& TitleConfig();

}  // namespace mj
