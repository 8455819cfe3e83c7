/*
 * Declares the bubble's font columns in a table that is built on the first call and then shared.
 */
#include "services/configs/fromExcel/GuideFontConfig.h"

namespace mj {

DataTableHolder& GuideFontConfig() {
  using T = DataTable::Type;
  // A size may be absent, but one that is given has the range 1 to 200. Only id is required, so
  // readers need a fallback for each font setting.
  static DataTableHolder table("config/GuideFontConfig.json", {"id",
                                                               {{"id", T::Integer},
                                                                {"titleSize", T::Number, false, 1, 200},
                                                                {"titleColor", T::Text, false},
                                                                {"contentSize", T::Number, false, 1, 200},
                                                                {"contentColor", T::Text, false}}});
  return table;
}

}  // namespace mj
