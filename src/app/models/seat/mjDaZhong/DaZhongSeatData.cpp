/*
 * Describes the seat variant for kGuoBiaoDaZhongGame: its name, a factory that builds the seat
 * from its table, and two card functions.
 */
#include "app/models/seat/mjDaZhong/DaZhongSeatData.h"

#include "app/models/seat/mahjongLogic/MjGameType.h"

namespace mj {

SeatVariant DaZhongSeatData::getVariant() {
  return {kGuoBiaoDaZhongGame, "DaZhongSeatData",
          [](const pf::Table& seatTable) -> std::shared_ptr<SeatData> { return create<DaZhongSeatData>(seatTable); },
          createPlayerCardsWithPlayers, getClassCardIds};
}

}  // namespace mj
