/*
 * Builds the hint table once, keyed by `id`, and returns that holder on each call.
 */
#include "services/configs/fromExcel/TableTipConfig.h"

namespace mj {

DataTableHolder& TableTipConfig() {
  using T = DataTable::Type;
  // The spelling `proiority` is the field name looked up in the data, so it can't be changed here
  // alone. `showTime` may be 0 but not negative.
  static DataTableHolder table("config/TableTipConfig.json", {"id",
                                                              {{"id", T::Integer},
                                                               {"typeId", T::Integer, true, 1, 3},
                                                               {"proiority", T::Integer},
                                                               {"showTime", T::Number, true, 0},
                                                               {"single", T::Bool},
                                                               {"hallIdArr", T::List, false},
                                                               {"content", T::Text}}});
  return table;
}

}  // namespace mj
