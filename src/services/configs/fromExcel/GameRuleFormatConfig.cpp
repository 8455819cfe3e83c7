#include "services/configs/fromExcel/GameRuleFormatConfig.h"

namespace mj {

DataTableHolder& GameRuleFormatConfig() {
  using T = DataTable::Type;
  static DataTableHolder table("config/GameRuleFormatConfig.json", {"contents",
                                                                    {{"contents", T::Text},
                                                                     {"size", T::Integer, false},
                                                                     {"color", T::Text, false},
                                                                     {"bold", T::Bool, false}}});
  return table;
}

}  // namespace mj
