/*
 * Reads the settle rows, then the room status, which stays 0 unless numeric.
 */
#include "table/seat/SeatRoomSettleData.h"

namespace mj {

void SeatRoomSettleData::readRoomSettle(const pf::Table& table) {
  readSettles(table);
  const auto status = table.find("roomstatus");
  if (status != table.end() && status->is_number()) roomstatus_ = status->get<int>();
}

}  // namespace mj
