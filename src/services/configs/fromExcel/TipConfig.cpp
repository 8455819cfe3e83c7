/*
 * Builds the tip table on first use and shares it, keyed by `id`.
 */
#include "services/configs/fromExcel/TipConfig.h"

namespace mj {

DataTableHolder& TipConfig() {
  using T = DataTable::Type;
  static DataTableHolder table("config/TipConfig.json", {"id", {{"id", T::Integer}, {"content", T::Text}}});
  return table;
}

}  // namespace mj
