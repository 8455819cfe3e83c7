#pragma once
#include "services/configs/fromExcel/DataTable.h"

namespace mj {

// The arena rooms in order ({id, isShow, btnBg, hallTitle, tip}: whether the arena home offers the
// room, its button background, the image of the variant's name, the stake and entry tip in the
// rich-label markup), read from "config/ArenaRoomListConfig.json".
DataTableHolder& ArenaRoomListConfig();

}  // namespace mj
