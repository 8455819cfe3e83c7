/*
 * Builds the guide's step table on the first call; each step needs its content.
 */
#include "services/configs/fromExcel/PrivateGuideConfig.h"

namespace mj {

DataTableHolder& PrivateGuideConfig() {
  using T = DataTable::Type;
  static DataTableHolder table("config/PrivateGuideConfig.json", {"id", {{"id", T::Integer}, {"content", T::Text}}});
  return table;
}

}  // namespace mj
