#pragma once
#include "services/configs/fromExcel/DataTable.h"

namespace mj {

// The line formats of the rule pages in lookup order ({contents (the tag), size, color, bold}),
// read from "config/GameRuleFormatConfig.json".
DataTableHolder& GameRuleFormatConfig();

}  // namespace mj
