/*
 * Declares the three VIP tables as separate holders, each built on its first call. Levels and
 * rights are both keyed by `level`, so the same number finds a level's threshold in one and its
 * rights in the other. A rights row leads on to its badge through `vipCrownTypeId`, which refers
 * to the `id` of the crown table.
 */
#include "services/configs/fromExcel/VipTables.h"

namespace mj {

namespace {
using T = DataTable::Type;
}  // namespace

DataTableHolder& PlayerVipLevelConfig() {
  static DataTableHolder table("config/PlayerVipLevelConfig.json", {"level", {{"level", T::Integer}, {"point", T::Integer}}});
  return table;
}

DataTableHolder& PlayerVipCrownType() {
  static DataTableHolder table("config/PlayerVipCrownType.json",
                               {"id", {{"id", T::Integer}, {"icon", T::Text}, {"floor", T::Text}}});
  return table;
}

DataTableHolder& PlayerVipRightConfig() {
  // No column is marked optional, so a new level needs its full set of rights.
  static DataTableHolder table("config/PlayerVipRightConfig.json",
                               {"level",
                                {{"level", T::Integer},
                                 {"leftDesc", T::Text},
                                 {"rightDesc", T::Text},
                                 {"nicknameColor", T::Text},
                                 {"reliefGoldPer", T::Integer},
                                 {"seatDouble", T::Integer},
                                 {"seatExpPer", T::Integer},
                                 {"seatGoldAddPer", T::Integer},
                                 {"shopGoldAddPer", T::Integer},
                                 {"signDoubleAward", T::Bool},
                                 {"taskAward", T::Bool},
                                 {"vipCrownTypeId", T::Integer},
                                 {"dayGift", T::List}}});
  return table;
}

}  // namespace mj
