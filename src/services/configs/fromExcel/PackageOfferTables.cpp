/*
 * Generates the accessors of the package offer tables from one macro; each owns a static table
 * that is built on its first call and returned by reference. Small helpers supply the column
 * lists, so offers with the same row shape share one definition, and a change to tierColumns
 * reaches both the carnival and the limited tiers.
 */
#include "services/configs/fromExcel/PackageOfferTables.h"

#include <vector>

namespace mj {

namespace {

using T = DataTable::Type;

DataTable::Column need(const char* name, T type) { return {name, type}; }
DataTable::Column maybe(const char* name, T type) { return {name, type, false}; }

// A tier may lack either price. The spelling orginPrice is the column's name in the table, so it
// can change only together with the data and its readers.
std::vector<DataTable::Column> tierColumns() {
  return {need("gid", T::Integer), maybe("currPrice", T::Number), maybe("orginPrice", T::Number)};
}
std::vector<DataTable::Column> levelColumns() { return {need("id", T::Integer), maybe("price", T::Number)}; }
// Shared by the lucky bag prizes, the chest prizes and the wheel's cells. A row may come without a
// weight or items, but not without both ids.
std::vector<DataTable::Column> prizeColumns() {
  return {need("id", T::Integer), need("gid", T::Integer), maybe("weight", T::Integer), maybe("items", T::List)};
}
// The counts and seconds every timed offer's condition record carries.
std::vector<DataTable::Column> conditionColumns() {
  return {maybe("launchTriggerCount", T::Integer), maybe("maxTriggerCount", T::Integer), maybe("remainTimer", T::Number)};
}


}  // namespace

// The name is used twice: for the function and, through #name, for the file. PackageFuDaiConfig
// gives the adjacent literals "config/" "PackageFuDaiConfig" ".json", which join into one path, so
// renaming an accessor also changes the file it reads. The same holds for the spelling Conifg
// below.
#define MJ_TABLE(name, key, columns)                                                  \
  DataTableHolder& name() {                                                           \
    static DataTableHolder table("config/" #name ".json", {key, columns});            \
    return table;                                                                     \
  }

// Column lists written in place below are wrapped in parentheses because braces don't stop the
// preprocessor from splitting arguments at commas. Without them PackageZhuanYunConfig would pass
// more than three arguments and fail to compile.
MJ_TABLE(PackageKuangHuanConfig, "gid", tierColumns())
MJ_TABLE(PackageKuangHuanCondition, "", conditionColumns())
MJ_TABLE(PackageXianLiangConfig, "gid", tierColumns())
MJ_TABLE(PackageXianLiangCondition, "", conditionColumns())
MJ_TABLE(PackageFuDaiConfig, "id", levelColumns())
MJ_TABLE(PackageFuDaiAwardClientConfig, "", prizeColumns())
MJ_TABLE(PackageFuDaiCondition, "", conditionColumns())
MJ_TABLE(PackageHongFuBaoXiangConfig, "id", levelColumns())
MJ_TABLE(PackageHFBXAwardClientConfig, "", prizeColumns())
MJ_TABLE(PackageHongFuBaoXiangCondition, "", conditionColumns())
MJ_TABLE(PackageZhuanYunConfig, "gid", (std::vector<DataTable::Column>{need("gid", T::Integer), maybe("price", T::Number)}))
MJ_TABLE(PackageZhuanYunClientCondition, "",
         (std::vector<DataTable::Column>{need("gid", T::Integer), need("minLose", T::Integer), need("maxLose", T::Integer)}))
MJ_TABLE(PackageXingYunConfig, "", (std::vector<DataTable::Column>{need("gid", T::Integer), maybe("buyDayLimit", T::Integer),
                                                                  maybe("eachAwardTimes", T::Integer)}))
MJ_TABLE(PackageXingYunCellAward, "", prizeColumns())
MJ_TABLE(PackageJuBaoPenConfig, "", (std::vector<DataTable::Column>{maybe("gid", T::Integer), maybe("name", T::Text)}))
MJ_TABLE(PackageHuiGuiSignConfig, "", (std::vector<DataTable::Column>{maybe("name", T::Text)}))
MJ_TABLE(PackageHuiGuiChargeConfig, "gid", (std::vector<DataTable::Column>{need("gid", T::Integer), maybe("oldPrice", T::Number)}))
MJ_TABLE(PackageHuiGuiSignAward, "day", (std::vector<DataTable::Column>{need("day", T::Integer), maybe("items", T::List)}))
MJ_TABLE(PackageStorageGuideConifg, "id", (std::vector<DataTable::Column>{need("id", T::Integer), need("guideText", T::Text)}))
MJ_TABLE(RedPackageRecycleClientConfig, "",
         (std::vector<DataTable::Column>{need("low", T::Number), need("high", T::Number), maybe("items", T::List)}))

#undef MJ_TABLE

}  // namespace mj
