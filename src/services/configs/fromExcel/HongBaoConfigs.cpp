/*
 * Defines two independent tables, each a static inside its own accessor, so calling one doesn't
 * build the other.
 */
#include "services/configs/fromExcel/HongBaoConfigs.h"

namespace mj {

DataTableHolder& HongBaoAlertTabConfig() {
  using T = DataTable::Type;
  static DataTableHolder table("config/HongBaoAlertTabConfig.json", {"tid", {{"tid", T::Integer}, {"name", T::Text}}});
  return table;
}

DataTableHolder& FanLiHongBaoGoodsConfig() {
  using T = DataTable::Type;
  // All six columns are required, so a pack has to carry both picture columns and its times value
  // as well as its texts.
  static DataTableHolder table("config/FanLiHongBaoGoodsConfig.json",
                               {"gid",
                                {{"gid", T::Integer},
                                 {"title", T::Text},
                                 {"desc", T::Text},
                                 {"iconUrl", T::Text},
                                 {"infoImgUrl", T::Text},
                                 {"times", T::Integer}}});
  return table;
}

}  // namespace mj
