/*
 * Declares the pay types' columns in a table built on the first call and shared afterwards.
 */
#include "services/configs/fromExcel/PayTypeConfig.h"

namespace mj {

DataTableHolder& PayTypeConfig() {
  using T = DataTable::Type;
  // The discount is the only optional column, so a reader has to handle pay types that have none.
  static DataTableHolder table("config/PayTypeConfig.json", {"id",
                                                             {{"id", T::Integer},
                                                              {"name", T::Text},
                                                              {"icon", T::Text},
                                                              {"smallIcon", T::Text},
                                                              {"discount", T::Number, false}}});
  return table;
}

}  // namespace mj
