#pragma once
#include "services/configs/fromExcel/DataTable.h"

namespace mj {

// The room table: one row per room, grouped by hall in ascending room id (stake, gold bounds,
// seats, rule variant, robots' beans, time per action), read from "config/RoomClientConfig.json".
DataTableHolder& RoomClientConfig();

}  // namespace mj
