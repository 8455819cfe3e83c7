/*
 * Declares three sign-in tables that share a common set of day columns. Each accessor passes its
 * own extra columns through dayColumns, which appends them to the common ones, then keeps the
 * resulting holder in a function-local static.
 */
#include "services/configs/fromExcel/SignClientConfigs.h"

namespace mj {

namespace {
using T = DataTable::Type;
DataTable::Column optional(const char* name, T type) { return {name, type, false}; }
// The newbie table, for example, gets the five common columns plus three extras, eight in all.
std::vector<DataTable::Column> dayColumns(std::vector<DataTable::Column> extra) {
  std::vector<DataTable::Column> columns{{"day", T::Integer}, {"name", T::Text}, optional("ver", T::Integer),
                                         optional("items", T::List), optional("bgName", T::Text)};
  // Whatever flag the extras arrive with, they become optional here; only this by-value copy is
  // changed.
  for (DataTable::Column& column : extra) column.required = false;
  columns.insert(columns.end(), extra.begin(), extra.end());
  return columns;
}
}  // namespace

DataTableHolder& SignNormalClientConfig() {
  static DataTableHolder table("config/SignNormalClientConfig.json",
                               {"day", dayColumns({{"vipItems", T::List}, {"isVipDouble", T::Bool}})});
  return table;
}

DataTableHolder& SignNewbieClientConfig() {
  static DataTableHolder table(
      "config/SignNewbieClientConfig.json",
      {"day", dayColumns({{"icon", T::Text}, {"isRandom", T::Bool}, {"banner", T::Text}})});
  return table;
}

DataTableHolder& SignRedClientConfig() {
  static DataTableHolder table(
      "config/SignRedClientConfig.json",
      {"day", dayColumns({{"vipItems", T::List}, {"isVipDouble", T::Bool}, {"hasRed", T::Bool}, {"double", T::Bool}})});
  return table;
}

}  // namespace mj
