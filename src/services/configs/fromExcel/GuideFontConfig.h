#pragma once
#include "services/configs/fromExcel/DataTable.h"

namespace mj {

// The fonts of the tutorial's bubble: the title's and the text's size and colour ("#" and six hex
// digits), one row (id 1), read from "config/GuideFontConfig.json".
DataTableHolder& GuideFontConfig();

}  // namespace mj
