/*
 * Builds the settle record from a table: input that is no object gives null, and a missing or
 * non-numeric id leaves that field at its default of 0.
 */
#include "table/seat/SeatOnlineSettleData.h"

namespace mj {

std::shared_ptr<SeatOnlineSettleData> SeatOnlineSettleData::create(const pf::Table& table) {
  if (!table.is_object()) return nullptr;
  auto record = std::make_shared<SeatOnlineSettleData>();
  record->readSettles(table);
  if (table.contains("gameId") && table["gameId"].is_number()) record->gameId_ = table["gameId"].get<long long>();
  if (table.contains("roomId") && table["roomId"].is_number()) record->roomId_ = table["roomId"].get<int>();
  return record;
}

}  // namespace mj
