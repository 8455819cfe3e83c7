/*
 * Hands out three catalogues, each a function-local static built on the first call. Later calls
 * return the same non-const holder, so whatever one caller changes through the reference the
 * others see too.
 */
#include "services/configs/HandConfig.h"

namespace mj {

DataTableHolder& HandConfig() {
  using T = DataTable::Type;
  static DataTableHolder table("config/HandConfig.json", {"id", {{"id", T::Integer, true, 1}, {"path", T::Text}}});
  return table;
}

DataTableHolder& AdornConfig() {
  using T = DataTable::Type;
  static DataTableHolder table("config/AdornConfig.json",
                               {"id", {{"id", T::Integer, true, 1}, {"name", T::Text}, {"type", T::Integer}}});
  return table;
}

DataTableHolder& CardBackgroundConfig() {
  using T = DataTable::Type;
  // The id column carries 0 where the other two tables carry 1, because id 0 is a real row here:
  // the back shown while none is installed.
  static DataTableHolder table(
      "config/CardBackgroundConfig.json",
      {"id", {{"id", T::Integer, true, 0}, {"plistPath", T::Text}, {"frameName", T::Text, false}}});
  return table;
}

}  // namespace mj
