/*
 * Reads a watched table's settle row into the same row type that a locally settled round fills.
 * The fields taken from settleInfo go through create and build, then the tiles, the ordered hand
 * and the seat's own settlement rows are set on the finished object.
 */
#include "table/seat/mjSiChuan/SiChuanSeatLocalSettlePlayerData.h"

#include <algorithm>
#include <map>

#include "services/configs/IdConfig.h"
#include "platform/base/TableReader.h"
#include "table/seat/mjSiChuan/SiChuanRealTimeSettleData.h"

namespace mj {

namespace {

// The keys are uids written as text: {"12": "A"} gives names[12] = "A". A value that is not a
// string is skipped, and a missing or non-object fromNameArr gives an empty map.
std::map<int, std::string> nameMap(const pf::Table& table) {
  std::map<int, std::string> names;
  const auto found = table.find("fromNameArr");
  if (found == table.end() || !found->is_object()) return names;
  for (const auto& [key, value] : found->items()) {
    if (value.is_string()) names[std::atoi(key.c_str())] = value.get<std::string>();
  }
  return names;
}

}  // namespace

// Paying and even rows are passed over. An id won in two rows appears twice, since nothing is
// merged.
std::vector<int> SiChuanSeatLocalSettlePlayerData::getPoints() const {
  std::vector<int> ids;
  for (const auto& row : realTimeSettleArr_) {
    if (row->getStatus() != kWinStatus) continue;
    for (const auto& point : row->getPointDataArr()) ids.push_back(point->getId());
  }
  return ids;
}

void SiChuanSeatLocalSettlePlayerData::build(const pf::Table& table) {
  SeatLocalSettlePlayerData::build(table);
  // An absent or non-string label leaves the member empty.
  const auto found = table.find("seatEndStatus");
  if (found != table.end() && found->is_string()) seatEndStatus_ = found->get<std::string>();
}

std::shared_ptr<SiChuanSeatLocalSettlePlayerData> SiChuanSeatLocalSettlePlayerData::createWithTable(
    const pf::Table& table) {
  std::optional<pf::Table> fields = fieldsOfSettleInfo(table);
  if (!fields) return nullptr;
  const pf::Table& info = table.at("settleInfo");
  // The label must be in the fields before create runs, because build picks it up from there.
  if (auto status = info.find("seatEndStatus"); status != info.end() && status->is_string()) {
    (*fields)["seatEndStatus"] = *status;
  }
  auto row = create<SiChuanSeatLocalSettlePlayerData>(*fields);
  row->setSettleInfoTiles(info);
  // The hand by id, the void suit's tiles last.
  std::vector<int> hand = pf::TableReader::numberList(info, "handList").value_or(std::vector<int>());
  std::sort(hand.begin(), hand.end());
  const int lack = static_cast<int>(pf::TableReader::fieldOr(info, "lack", 0LL));
  if (lack > 0) {
    // Ids run nine to a suit, so with lack 2 the tiles 10 to 18 move to the back. The stable
    // partition keeps both parts in the sorted order made above.
    std::stable_partition(hand.begin(), hand.end(), [lack](int id) { return (id - 1) / 9 + 1 != lack; });
  }
  row->setHandCardDataArr(CardData::createArr(hand));
  const int uid = static_cast<int>(pf::TableReader::fieldOr(table, "uid", 0LL));
  const std::map<int, std::string> names = nameMap(table);
  std::vector<SiChuanRealTimeSettlePlayerDataPtr> rows;
  if (auto records = table.find("playerRealTimeSettle"); records != table.end() && records->is_array()) {
    for (const pf::Table& recordTable : *records) {
      auto record = SiChuanRealTimeSettleData::createWithTable(recordTable);
      // Only records that yield a view for this uid add a row, in record order.
      if (auto view = SiChuanRealTimeSettlePlayerData::createWithTable(record.get(), uid, &names)) rows.push_back(view);
    }
  }
  row->setRealTimeSettleArr(std::move(rows));
  return row;
}

}  // namespace mj
