/*
 * Keys each row by the question's own text, so rewording a question changes its key.
 */
#include "services/configs/fromExcel/QaaConfig.h"

namespace mj {

DataTableHolder& QaaConfig() {
  using T = DataTable::Type;
  static DataTableHolder table("config/QaaConfig.json", {"question", {{"question", T::Text}, {"answer", T::Text}}});
  return table;
}

}  // namespace mj
