#pragma once
#include "services/configs/fromExcel/DataTable.h"

namespace mj {

// The three seven-day sign-in calendars, one row per day in day order: the day's name, its items
// and VIP items ({id, count}), its pictures and flags; the table's version is the `ver` of the
// first row that has one. Read from "config/Sign{Normal,Newbie,Red}ClientConfig.json".
DataTableHolder& SignNormalClientConfig();
DataTableHolder& SignNewbieClientConfig();
DataTableHolder& SignRedClientConfig();

}  // namespace mj
