/*
 * Builds the relief table on the first call and hands every later caller the same holder, with
 * rows keyed by `id`.
 */
#include "services/configs/fromExcel/ReliefSingleConfig.h"

namespace mj {

DataTableHolder& ReliefSingleConfig() {
  using T = DataTable::Type;
  static DataTableHolder table("config/ReliefSingleConfig.json",
                               {"id",
                                {{"id", T::Integer},
                                 {"goldCount", T::Integer},
                                 {"weight", T::Integer},
                                 {"showWeight", T::Integer}}});
  return table;
}

}  // namespace mj
