#pragma once
#include "services/configs/fromExcel/DataTable.h"

namespace mj {

// The goods the client can sell, one row per goods in the columns of GoodsData (and aliasName,
// enableVipAdd, which the record ignores), read from "config/GoodsClientConfig.json".
DataTableHolder& GoodsClientConfig();

}  // namespace mj
