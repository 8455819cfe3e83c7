#pragma once
#include "services/configs/fromExcel/DataTable.h"

namespace mj {

// The rules screen's variant tabs ({tid, name, config, seq, subTid}), one per game type,
// read from "config/GameRuleTabConfig.json".
DataTableHolder& GameRuleTabConfig();

}  // namespace mj
