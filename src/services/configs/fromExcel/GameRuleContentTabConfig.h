#pragma once
#include "services/configs/fromExcel/DataTable.h"

namespace mj {

// The rules screen's content tabs inside a variant ({tid, name, seq}); tid 3 is the special rules,
// read from "config/GameRuleContentTabConfig.json".
DataTableHolder& GameRuleContentTabConfig();

}  // namespace mj
