/*
 * Defines two unrelated marquee tables, each built on the first call of its accessor and shared
 * from then on.
 */
#include "services/configs/fromExcel/MarqueeRealConfig.h"

namespace mj {

DataTableHolder& MarqueeRealConfig() {
  using T = DataTable::Type;
  // Only id and format are required, so a template may carry no conditions. The three kinds of
  // condition are separate maps, so one template can combine them.
  static DataTableHolder table("config/MarqueeRealConfig.json",
                               {"id",
                                {{"id", T::Integer},
                                 {"name", T::Text, false},
                                 {"format", T::Text},
                                 {"ranges", T::Map, false},
                                 {"lists", T::Map, false},
                                 {"values", T::Map, false}}});
  return table;
}

DataTableHolder& MarqueePoints() {
  using T = DataTable::Type;
  static DataTableHolder table("config/MarqueePoints.json", {"pointId", {{"pointId", T::Integer}}});
  return table;
}

}  // namespace mj
