#include "services/configs/fromExcel/ArenaConfig.h"

namespace mj {

DataTableHolder& ArenaConfig() {
  using T = DataTable::Type;
  static DataTableHolder table("config/ArenaConfig.json",
                               {"level",
                                {{"level", T::Integer},
                                 {"minPoint", T::Integer},
                                 {"maxPoint", T::Integer, true, -1},
                                 {"title", T::Text},
                                 {"icon", T::Text},
                                 {"smallIcon", T::Text},
                                 {"titleFrame", T::Text},
                                 {"headFrame", T::Text}}});
  return table;
}

}  // namespace mj
