/*
 * Builds the level table on first use; adding a level 61 needs the upper bound of 60 raised here.
 */
#include "services/configs/fromExcel/PlayerLevelConfig.h"

namespace mj {

DataTableHolder& PlayerLevelConfig() {
  using T = DataTable::Type;
  static DataTableHolder table("config/PlayerLevelConfig.json",
                               {"level", {{"level", T::Integer, true, 1, 60}, {"maxExp", T::Integer, true, 1}}});
  return table;
}

}  // namespace mj
