/*
 * Defines the gift-package tables, each as a static inside its accessor, so the first call builds
 * a table and later calls share it. The column lists are made with three helpers: need for a
 * required column, maybe for an optional one, and dialogColumns for rows that also carry the
 * common dialog flags. A table's columns are fixed at its first call.
 */
#include "services/configs/fromExcel/PackageTables.h"

#include <string>
#include <vector>

namespace mj {

namespace {

using T = DataTable::Type;

// PackageOfferTables.cpp has helpers with these same names. The unnamed namespaces keep the two
// sets apart, but putting both files into one translation unit would define them twice.
DataTable::Column need(const char* name, T type) { return {name, type}; }
DataTable::Column maybe(const char* name, T type) { return {name, type, false}; }

// The columns every package dialog row carries.
std::vector<DataTable::Column> dialogColumns(std::vector<DataTable::Column> own) {
  // The list is taken by value, so the flags go onto a local copy, after the caller's own columns.
  // BrokePackageAlertConfig passes four columns and gets seven back. A flag added here reaches
  // each table that uses this helper, and being optional it doesn't force existing rows to change.
  for (const char* flag : {"needCloseBtn", "enableBack", "enableOutside"}) own.push_back(maybe(flag, T::Bool));
  return own;
}

}  // namespace

DataTableHolder& TriggerPackageConfig() {
  static DataTableHolder table("config/TriggerPackageConfig.json",
                               {"id",
                                {need("id", T::Integer), maybe("isIntoBox", T::Integer), maybe("triggeRate", T::Integer),
                                 maybe("iconUrl", T::Text), maybe("title", T::Text)}});
  return table;
}

DataTableHolder& PackageConfig() {
  static DataTableHolder table("config/PackageConfig.json",
                               {"id", {need("id", T::Integer), maybe("rmb", T::Number), maybe("times", T::Number),
                                       maybe("items", T::List)}});
  return table;
}

DataTableHolder& SpecialPackageConfig() {
  static DataTableHolder table("config/SpecialPackageConfig.json",
                               {"id", {need("id", T::Integer), maybe("specialGoodsId", T::Integer)}});
  return table;
}

DataTableHolder& SpecialPackageTwoConfig() {
  // The columns and key match SpecialPackageConfig, but the file and the static are separate, so a
  // column wanted in both has to be added twice.
  static DataTableHolder table("config/SpecialPackageTwoConfig.json",
                               {"id", {need("id", T::Integer), maybe("specialGoodsId", T::Integer)}});
  return table;
}

DataTableHolder& BrokePackageAlertConfig() {
  static DataTableHolder table("config/BrokePackageAlertConfig.json",
                               {"gid", dialogColumns({need("gid", T::Integer), maybe("name", T::Text), maybe("msg", T::Text),
                                                      maybe("tip", T::Text)})});
  return table;
}

DataTableHolder& DownRoomPackageAlertConfig() {
  // Rows are looked up by normalId, the ordinary goods. The row's own gid is a second, required id
  // and not the key.
  static DataTableHolder table("config/DownRoomPackageAlertConfig.json",
                               {"normalId", dialogColumns({need("normalId", T::Integer), need("gid", T::Integer),
                                                           maybe("name", T::Text), maybe("msg", T::Text)})});
  return table;
}

DataTableHolder& FiveDaysPackageAlertConfig() {
  static DataTableHolder table("config/FiveDaysPackageAlertConfig.json",
                               {"gid", dialogColumns({need("gid", T::Integer), maybe("leftBtnType", T::Integer),
                                                      maybe("rightBtnType", T::Integer)})});
  return table;
}

DataTableHolder& BeanPackageConfig() {
  // Only gid is required. A row may leave out maxBuyCount, so the reader has to decide what a
  // missing limit means.
  static DataTableHolder table("config/BeanPackageConfig.json",
                               {"gid", {need("gid", T::Integer), maybe("icon", T::Text), maybe("infoModel", T::Integer),
                                        maybe("maxBuyCount", T::Integer), maybe("rebateImg", T::Text)}});
  return table;
}

DataTableHolder& BeanPackageAlertConfig() {
  static DataTableHolder table("config/BeanPackageAlertConfig.json", {"", dialogColumns({maybe("title", T::Text)})});
  return table;
}

DataTableHolder& RechargePackageAlertConfig() {
  // This list doesn't go through dialogColumns, so the three common flags aren't among its
  // columns. Only leftGid is required; the other two goods ids may be absent.
  static DataTableHolder table("config/RechargePackageAlertConfig.json",
                               {"", {maybe("platform", T::Integer), need("leftGid", T::Integer), maybe("gid", T::Integer),
                                     maybe("rightGid", T::Integer), maybe("cost", T::Number),
                                     maybe("leftBtnType", T::Integer), maybe("rightBtnType", T::Integer)}});
  return table;
}

DataTableHolder& RechargePackageCondition() {
  // All three conditions are optional, so the code that checks them needs a meaning for each one
  // left out.
  static DataTableHolder table("config/RechargePackageCondition.json",
                               {"", {maybe("isNeedRefusedBrokeRecharge", T::Bool), maybe("isNeedReliefOver", T::Bool),
                                     maybe("registerDays", T::Integer)}});
  return table;
}

DataTableHolder& PrivatePackageAlertConfig() {
  static DataTableHolder table("config/PrivatePackageAlertConfig.json",
                               {"gid", dialogColumns({need("gid", T::Integer), maybe("name", T::Text)})});
  return table;
}

}  // namespace mj
