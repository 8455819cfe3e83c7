/*
 * Declares the task table, keyed by `id`, and keeps the single holder in a function-local static
 * created on the first call.
 */
#include "services/configs/fromExcel/TaskConfig.h"

namespace mj {

DataTableHolder& TaskConfig() {
  using T = DataTable::Type;
  // `isSpecial`, `params` and `vipItems` may be missing from a row. `params` is a map of named
  // values, while `items` and `vipItems` are lists.
  static DataTableHolder table("config/TaskConfig.json",
                               {"id",
                                {{"id", T::Integer},
                                 {"taskContent", T::Text},
                                 {"content", T::Text},
                                 {"mode", T::Text},
                                 {"maxProgress", T::Integer},
                                 {"isSpecial", T::Bool, false},
                                 {"weight", T::Integer},
                                 {"actionId", T::Integer},
                                 {"params", T::Map, false},
                                 {"items", T::List},
                                 {"icon", T::Text},
                                 {"vipItems", T::List, false}}});
  return table;
}

}  // namespace mj
