#pragma once
#include "services/configs/fromExcel/DataTable.h"

namespace mj {

// The data tables of the timed and server-granted gift packages, under "config/". Single-record
// tables are files of one row.
DataTableHolder& PackageKuangHuanConfig();          // carnival tiers, in ladder order
DataTableHolder& PackageKuangHuanCondition();       // one record
DataTableHolder& PackageXianLiangConfig();          // limited tiers
DataTableHolder& PackageXianLiangCondition();       // one record
DataTableHolder& PackageFuDaiConfig();              // lucky bag levels, by `id`
DataTableHolder& PackageFuDaiAwardClientConfig();   // lucky bag prizes; rows of a level share its goods
DataTableHolder& PackageFuDaiCondition();           // one record
DataTableHolder& PackageHongFuBaoXiangConfig();     // chest levels, by `id`
DataTableHolder& PackageHFBXAwardClientConfig();    // chest prizes
DataTableHolder& PackageHongFuBaoXiangCondition();  // one record
DataTableHolder& PackageZhuanYunConfig();           // luck-change goods, by `gid`
DataTableHolder& PackageZhuanYunClientCondition();  // loss ranges, in order
DataTableHolder& PackageXingYunConfig();            // lucky wheel package; only the first row is used
DataTableHolder& PackageXingYunCellAward();         // the wheel's cells
DataTableHolder& PackageJuBaoPenConfig();           // one record
DataTableHolder& PackageHuiGuiSignConfig();         // one record
DataTableHolder& PackageHuiGuiChargeConfig();       // by `gid`
DataTableHolder& PackageHuiGuiSignAward();          // one row per day
DataTableHolder& PackageStorageGuideConifg();       // guide texts by package id (0: any kind)
DataTableHolder& RedPackageRecycleClientConfig();   // colourful packs by money band

}  // namespace mj
