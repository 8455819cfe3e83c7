/*
 * Builds a private round's settlement from a table; a non-object gives null, and a missing or
 * non-numeric roomstatus leaves 0.
 */
#include "app/models/seat/SeatPrivateSettleData.h"

namespace mj {

std::shared_ptr<SeatPrivateSettleData> SeatPrivateSettleData::create(const pf::Table& table) {
  if (!table.is_object()) return nullptr;
  auto record = std::make_shared<SeatPrivateSettleData>();
  record->readSettles(table);
  if (table.contains("roomstatus") && table["roomstatus"].is_number()) {
    record->roomstatus_ = table["roomstatus"].get<int>();
  }
  return record;
}

}  // namespace mj
