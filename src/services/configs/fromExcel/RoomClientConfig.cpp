/*
 * Holds the column schema of the room table, keyed by `roomId`, in a function-local static, so the
 * first caller creates it and the others share it.
 */
#include "services/configs/fromExcel/RoomClientConfig.h"

namespace mj {

DataTableHolder& RoomClientConfig() {
  using T = DataTable::Type;
  // `nameImg`, `isSingle`, `bean` and `actionTime` may be absent from a row, so readers need a
  // fallback for them. The bounds admit 2 to 4 players.
  static DataTableHolder table("config/RoomClientConfig.json",
                               {"roomId",
                                {{"roomId", T::Integer, true, 1},
                                 {"hallId", T::Integer},
                                 {"name", T::Text},
                                 {"nameImg", T::Text, false},
                                 {"modeType", T::Integer},
                                 {"isSingle", T::Bool, false},
                                 {"gameType", T::Integer, true, 1, 6},
                                 {"playerCount", T::Integer, true, 2, 4},
                                 {"min", T::Number},
                                 {"max", T::Number},
                                 {"base", T::Number},
                                 {"bean", T::Number, false},
                                 {"actionTime", T::Integer, false}}});
  return table;
}

}  // namespace mj
