#pragma once
#include "services/configs/fromExcel/DataTable.h"

namespace mj {

// The goods offered when a player may surrender for want of gold ({roomId, gid}), 44 rows read from
// "config/GiveUpRechargeConfig.json".
DataTableHolder& GiveUpRechargeConfig();

}  // namespace mj
