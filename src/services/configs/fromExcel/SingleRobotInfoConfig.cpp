/*
 * Declares the robot profile table, keyed by `uid` and built on the first call.
 */
#include "services/configs/fromExcel/SingleRobotInfoConfig.h"

namespace mj {

DataTableHolder& SingleRobotInfoConfig() {
  using T = DataTable::Type;
  // Every column but `uid` is optional, so a row may carry nothing but its key.
  static DataTableHolder table("config/SingleRobotInfoConfig.json",
                               {"uid",
                                {{"uid", T::Integer},
                                 {"nickname", T::Text, false},
                                 {"sex", T::Integer, false},
                                 {"lv", T::Integer, false},
                                 {"title", T::Any, false},
                                 {"city", T::Text, false}}});
  return table;
}

}  // namespace mj
