/*
 * Declares the chat trigger table once, keyed by `id`, and returns the one shared holder.
 */
#include "services/configs/fromExcel/RobotChatConfig.h"

namespace mj {

DataTableHolder& RobotChatConfig() {
  using T = DataTable::Type;
  // `des` is optional; `id` is bounded to 1 through 8, and `rand` may be 0 but not negative.
  static DataTableHolder table("config/RobotChatConfig.json", {"id",
                                                               {{"id", T::Integer, true, 1, 8},
                                                                {"des", T::Text, false},
                                                                {"rand", T::Integer, true, 0},
                                                                {"chatTypeArr", T::List}}});
  return table;
}

}  // namespace mj
