#include "services/configs/fromExcel/GameTypeGuideConfig.h"

namespace mj {

DataTableHolder& GameTypeGuideConfig() {
  using T = DataTable::Type;
  static DataTableHolder table("config/GameTypeGuideConfig.json", {"id",
                                                                   {{"id", T::Integer},
                                                                    {"modeArr", T::List},
                                                                    {"msg", T::Text},
                                                                    {"privateStart", T::Integer, false},
                                                                    {"privateLength", T::Integer, false},
                                                                    {"publicStart", T::Integer, false},
                                                                    {"publicLength", T::Integer, false}}});
  return table;
}

}  // namespace mj
