#pragma once
#include "services/configs/fromExcel/DataTable.h"

namespace mj {

// The VIP levels: the points at which each level is reached ("config/PlayerVipLevelConfig.json",
// in level order), the badge pictures of each crown type ("config/PlayerVipCrownType.json") and
// the rights of each level ("config/PlayerVipRightConfig.json").
DataTableHolder& PlayerVipLevelConfig();
DataTableHolder& PlayerVipCrownType();
DataTableHolder& PlayerVipRightConfig();

}  // namespace mj
