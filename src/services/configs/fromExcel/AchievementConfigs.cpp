#include "services/configs/fromExcel/AchievementConfigs.h"

namespace mj {

using T = DataTable::Type;

DataTableHolder& AchievementConfig() {
  static DataTableHolder table("config/AchievementConfig.json",
                               {"id",
                                {{"id", T::Integer},
                                 {"type", T::Integer},
                                 {"name", T::Text},
                                 {"content", T::Text},
                                 {"icon", T::Text, false},
                                 {"maxProgress", T::Integer},
                                 {"actionId", T::Integer, false},
                                 {"params", T::Map, false},
                                 {"items", T::List, false}}});
  return table;
}

DataTableHolder& AchievementTypeConfig() {
  static DataTableHolder table("config/AchievementTypeConfig.json", {"type", {{"type", T::Integer}, {"name", T::Text}}});
  return table;
}

DataTableHolder& AchievementTabConfig() {
  static DataTableHolder table(
      "config/AchievementTabConfig.json",
      {"tid", {{"tid", T::Integer}, {"seq", T::Integer}, {"name", T::Text}, {"typeList", T::List}}});
  return table;
}

}  // namespace mj
