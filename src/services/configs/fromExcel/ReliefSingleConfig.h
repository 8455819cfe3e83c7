#pragma once
#include "services/configs/fromExcel/DataTable.h"

namespace mj {

// The single-play relief amounts, in row order: the beans a relief pays (goldCount), the weight
// that draws the next amount and the weight that draws the amounts shown in the unopened boxes,
// read from "config/ReliefSingleConfig.json".
DataTableHolder& ReliefSingleConfig();

}  // namespace mj
