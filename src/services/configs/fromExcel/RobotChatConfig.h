#pragma once
#include "services/configs/fromExcel/DataTable.h"

namespace mj {

// The robots' chat triggers, one row per trigger `id` (1-8): `des` for the table's editors, the
// row's draw weight `rand`, and `chatTypeArr`, its entries {`id`, `rand`, `typeid`} (typeid 0 a phrase
// position, 1 a face position), read from "config/RobotChatConfig.json".
DataTableHolder& RobotChatConfig();

}  // namespace mj
