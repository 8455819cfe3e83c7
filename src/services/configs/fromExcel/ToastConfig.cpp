/*
 * Declares the toast table, keyed by `id`, as one shared holder.
 */
#include "services/configs/fromExcel/ToastConfig.h"

#include <limits>

namespace mj {

DataTableHolder& ToastConfig() {
  using T = DataTable::Type;
  // Ids start at 1; `showTime` may be absent, and when given may be 0.
  static DataTableHolder table("config/ToastConfig.json",
                               {"id",
                                {{"id", T::Integer, true, 1, std::numeric_limits<int>::max()},
                                 {"content", T::Text},
                                 {"showTime", T::Number, false, 0, std::numeric_limits<int>::max()}}});
  return table;
}

}  // namespace mj
