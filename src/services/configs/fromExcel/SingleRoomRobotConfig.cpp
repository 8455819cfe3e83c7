/*
 * Declares the room-to-robots table, keyed by `roomId` rather than `hallId`, and shares one lazily
 * built holder.
 */
#include "services/configs/fromExcel/SingleRoomRobotConfig.h"

namespace mj {

DataTableHolder& SingleRoomRobotConfig() {
  using T = DataTable::Type;
  static DataTableHolder table("config/SingleRoomRobotConfig.json",
                               {"roomId", {{"hallId", T::Integer}, {"roomId", T::Integer}, {"robotUids", T::List}}});
  return table;
}

}  // namespace mj
