#pragma once
#include "services/configs/fromExcel/DataTable.h"

namespace mj {

// The store's data tables under "config/".
DataTableHolder& StoreTabConfig();     // the store's main tabs: tid, name, image, seq
DataTableHolder& StoreSubTabConfig();  // the item tab's sub-tabs: tid, name, seq
DataTableHolder& StoreConfig();        // goods placements: id, tid, seq, subTid; rows read in order
DataTableHolder& AdConfig();           // goods adverts: goods columns plus image and times, in order

}  // namespace mj
