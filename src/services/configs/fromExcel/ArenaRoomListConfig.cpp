#include "services/configs/fromExcel/ArenaRoomListConfig.h"

namespace mj {

DataTableHolder& ArenaRoomListConfig() {
  using T = DataTable::Type;
  static DataTableHolder table("config/ArenaRoomListConfig.json", {"id",
                                                                   {{"id", T::Integer},
                                                                    {"isShow", T::Bool},
                                                                    {"btnBg", T::Text},
                                                                    {"hallTitle", T::Text},
                                                                    {"tip", T::Text}}});
  return table;
}

}  // namespace mj
