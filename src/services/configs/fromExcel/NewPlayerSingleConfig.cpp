/*
 * Keeps the gift table in a static built on first use; both columns are required.
 */
#include "services/configs/fromExcel/NewPlayerSingleConfig.h"

namespace mj {

DataTableHolder& NewPlayerSingleConfig() {
  using T = DataTable::Type;
  static DataTableHolder table("config/NewPlayerSingleConfig.json", {"id", {{"id", T::Integer}, {"items", T::List}}});
  return table;
}

}  // namespace mj
