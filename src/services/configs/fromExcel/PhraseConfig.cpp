/*
 * Builds the phrase table on the first call; both columns are required.
 */
#include "services/configs/fromExcel/PhraseConfig.h"

namespace mj {

DataTableHolder& PhraseConfig() {
  using T = DataTable::Type;
  static DataTableHolder table("config/PhraseConfig.json", {"id", {{"id", T::Integer}, {"msg", T::Text}}});
  return table;
}

}  // namespace mj
