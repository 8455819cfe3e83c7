#pragma once
#include "services/configs/fromExcel/DataTable.h"

namespace mj {

// The gift-package data tables under "config/". Single-record tables are files of one row.
DataTableHolder& TriggerPackageConfig();        // one row per package kind, by `id`
DataTableHolder& PackageConfig();               // catalogue packages, by `id`
DataTableHolder& SpecialPackageConfig();        // special forms of catalogue packages, by `id`
DataTableHolder& SpecialPackageTwoConfig();     // the same for a minimum price above 0.1 yuan
DataTableHolder& BrokePackageAlertConfig();     // one record
DataTableHolder& DownRoomPackageAlertConfig();  // one row per ordinary goods (`normalId`)
DataTableHolder& FiveDaysPackageAlertConfig();  // one record
DataTableHolder& BeanPackageConfig();           // by `gid`, in display order
DataTableHolder& BeanPackageAlertConfig();      // one record
DataTableHolder& RechargePackageAlertConfig();  // rows read in order
DataTableHolder& RechargePackageCondition();    // one record
DataTableHolder& PrivatePackageAlertConfig();   // one record

}  // namespace mj
