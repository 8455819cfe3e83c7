/*
 * Builds the table on the first call and returns that same instance afterwards; both integer
 * columns are required.
 */
#include "services/configs/fromExcel/GiveUpRechargeConfig.h"

namespace mj {

DataTableHolder& GiveUpRechargeConfig() {
  using T = DataTable::Type;
  static DataTableHolder table("config/GiveUpRechargeConfig.json",
                               {"roomId", {{"roomId", T::Integer}, {"gid", T::Integer}}});
  return table;
}

}  // namespace mj
