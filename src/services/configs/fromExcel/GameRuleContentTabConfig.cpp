#include "services/configs/fromExcel/GameRuleContentTabConfig.h"

namespace mj {

DataTableHolder& GameRuleContentTabConfig() {
  using T = DataTable::Type;
  static DataTableHolder table("config/GameRuleContentTabConfig.json",
                               {"tid", {{"tid", T::Integer}, {"name", T::Text}, {"seq", T::Integer}}});
  return table;
}

}  // namespace mj
