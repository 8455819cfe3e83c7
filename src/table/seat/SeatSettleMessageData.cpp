/*
 * Keeps a server settle message's rows both raw and as parsed records, and finds a record by uid.
 * The lookups give nothing until readSettles has stored at least one record.
 */
#include "table/seat/SeatSettleMessageData.h"

namespace mj {

void SeatSettleMessageData::readSettles(const pf::Table& table) {
  if (!table.is_object()) return;
  const auto settles = table.find("settles");
  if (settles == table.end() || !settles->is_array()) return;
  settles_ = *settles;
  if (settles_.empty()) return;
  RowArr rows;
  for (const pf::Table& raw : settles_) {
    // A row for which create gives no record is dropped, so record indexes need not match the raw
    // rows.
    if (auto row = SeatOnlineSettlePlayerData::create(raw)) rows.push_back(std::move(row));
  }
  if (!rows.empty()) settleDataArr_ = std::move(rows);
}

SeatOnlineSettlePlayerDataPtr SeatSettleMessageData::getSettleDataWithUid(int uid) const {
  if (!settleDataArr_) return nullptr;
  for (const auto& row : *settleDataArr_) {
    if (row->getUid() == uid) return row;
  }
  return nullptr;
}

std::optional<ItemDataArr> SeatSettleMessageData::getItemDataArrWithUid(int uid) const {
  const auto row = getSettleDataWithUid(uid);
  if (!row) return std::nullopt;
  return row->getItemDataArr();
}

}  // namespace mj
