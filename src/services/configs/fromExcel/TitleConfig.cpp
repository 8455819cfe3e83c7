/*
 * Declares the title table, keyed by `id`, in one holder built on the first call.
 */
#include "services/configs/fromExcel/TitleConfig.h"

namespace mj {

DataTableHolder& TitleConfig() {
  using T = DataTable::Type;
  static DataTableHolder table(
      "config/TitleConfig.json",
      {"id", {{"id", T::Integer}, {"name", T::Text}, {"icon", T::Text}, {"achievements", T::List}}});
  return table;
}

}  // namespace mj
