/*
 * Builds the score table on first use; the error code is text, and a score ranges from 0 to 5.
 */
#include "services/configs/fromExcel/PayCodeScoreConfig.h"

namespace mj {

DataTableHolder& PayCodeScoreConfig() {
  using T = DataTable::Type;
  static DataTableHolder table(
      "config/PayCodeScoreConfig.json",
      {"", {{"errorCode", T::Text}, {"payname", T::Text}, {"score", T::Integer, true, 0, 5}}});
  return table;
}

}  // namespace mj
