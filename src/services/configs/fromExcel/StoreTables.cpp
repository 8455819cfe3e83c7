/*
 * Declares the four store tables, each in a function-local static built on its first call, so none
 * depends on the start-up order of other source files. The two tab tables are keyed by `tid`; a
 * goods placement points at a tab through its own `tid` and, where given, at a sub-tab through
 * `subTid`.
 */
#include "services/configs/fromExcel/StoreTables.h"

namespace mj {

using T = DataTable::Type;

DataTableHolder& StoreTabConfig() {
  // `image` is the one column a tab may leave out.
  static DataTableHolder table("config/StoreTabConfig.json",
                               {"tid", {{"tid", T::Integer}, {"name", T::Text}, {"image", T::Text, false}, {"seq", T::Integer}}});
  return table;
}

DataTableHolder& StoreSubTabConfig() {
  static DataTableHolder table("config/StoreSubTabConfig.json",
                               {"tid", {{"tid", T::Integer}, {"name", T::Text}, {"seq", T::Integer}}});
  return table;
}

// One goods may stand in several tabs, so the placements have no key.
DataTableHolder& StoreConfig() {
  static DataTableHolder table("config/StoreConfig.json", {"",
                                                           {{"id", T::Integer},
                                                            {"tid", T::Integer},
                                                            {"seq", T::Integer},
                                                            {"subTid", T::Integer, false}}});
  return table;
}

DataTableHolder& AdConfig() {
  // A row may carry just its `id`; name, prices, items, picture and `times` can each be missing,
  // so readers must test for them.
  static DataTableHolder table("config/AdConfig.json", {"",
                                                        {{"id", T::Integer},
                                                         {"name", T::Text, false},
                                                         {"rmb", T::Number, false},
                                                         {"diamond", T::Number, false},
                                                         {"items", T::List, false},
                                                         {"image", T::Text, false},
                                                         {"times", T::Integer, false}}});
  return table;
}

}  // namespace mj
