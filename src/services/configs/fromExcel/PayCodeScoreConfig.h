#pragma once
#include "services/configs/fromExcel/DataTable.h"

namespace mj {

// How much each error code of a pay channel adds to the pay-error score ({errorCode, payname,
// score}), 60 rows read in order from "config/PayCodeScoreConfig.json". Codes repeat across
// channels, so the table has no key of its own.
DataTableHolder& PayCodeScoreConfig();

}  // namespace mj
