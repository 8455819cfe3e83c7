#pragma once
#include "services/configs/fromExcel/DataTable.h"

namespace mj {

// The red-envelope dialog's tables under "config/": its tabs (tid, name) in order, and the rebate
// packs (gid, title, desc, iconUrl, infoImgUrl, times) in order.
DataTableHolder& HongBaoAlertTabConfig();
DataTableHolder& FanLiHongBaoGoodsConfig();

}  // namespace mj
