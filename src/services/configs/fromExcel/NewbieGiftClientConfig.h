#pragma once
#include "services/configs/fromExcel/DataTable.h"

namespace mj {

// The newbie seven-day gift's built-in days, one row per day in day order: the day's award
// (items, {id, count}), the item pictured for it, its texts and title picture, and the table's
// version (`ver`) that the server's newer lists replace; read from
// "config/NewbieGiftClientConfig.json".
DataTableHolder& NewbieGiftClientConfig();

}  // namespace mj
