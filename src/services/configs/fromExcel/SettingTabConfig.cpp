/*
 * Creates the tab table on first use, keyed by `tid`, and returns the same holder afterwards.
 */
#include "services/configs/fromExcel/SettingTabConfig.h"

namespace mj {

DataTableHolder& SettingTabConfig() {
  using T = DataTable::Type;
  static DataTableHolder table("config/SettingTabConfig.json",
                               {"tid", {{"tid", T::Integer}, {"name", T::Text}, {"seq", T::Integer}}});
  return table;
}

}  // namespace mj
