#pragma once
#include "services/configs/fromExcel/DataTable.h"

namespace mj {

// The robots of each single-play room: hallId, roomId, robotUids (three uids in seating order),
// read from "config/SingleRoomRobotConfig.json".
DataTableHolder& SingleRoomRobotConfig();

}  // namespace mj
