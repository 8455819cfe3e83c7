/*
 * Reads an arena settlement: the inherited readSettles takes the table first, and a missing or
 * non-numeric room status stays 0.
 */
#include "app/models/seat/SeatArenaSettleData.h"

namespace mj {

std::shared_ptr<SeatArenaSettleData> SeatArenaSettleData::create(const pf::Table& table) {
  if (!table.is_object()) return nullptr;
  auto record = std::make_shared<SeatArenaSettleData>();
  record->readSettles(table);
  if (table.contains("roomstatus") && table["roomstatus"].is_number()) {
    record->roomstatus_ = table["roomstatus"].get<int>();
  }
  return record;
}

}  // namespace mj
