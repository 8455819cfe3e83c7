/*
 * Builds the reminder table on first use; a reader must allow for a missing title.
 */
#include "services/configs/fromExcel/PushConfig.h"

namespace mj {

DataTableHolder& PushConfig() {
  using T = DataTable::Type;
  static DataTableHolder table("config/PushConfig.json",
                               {"id", {{"id", T::Integer}, {"title", T::Text, false}, {"content", T::Text}}});
  return table;
}

}  // namespace mj
