#include "services/configs/fromExcel/GameRuleTabConfig.h"

namespace mj {

DataTableHolder& GameRuleTabConfig() {
  using T = DataTable::Type;
  static DataTableHolder table("config/GameRuleTabConfig.json", {"tid",
                                                                 {{"tid", T::Integer},
                                                                  {"name", T::Text},
                                                                  {"config", T::Text, false},
                                                                  {"seq", T::Integer},
                                                                  {"subTid", T::Integer, false}}});
  return table;
}

}  // namespace mj
