/*
 * Builds settle rows from arena settlement tables, adding the win label, the ordered hand and the
 * pattern records to what the base row reads.
 */
#include "table/seat/mjGuoBiao/GuoBiaoSeatLocalSettlePlayerData.h"

#include <algorithm>

#include "platform/base/TableReader.h"
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

std::vector<int> GuoBiaoSeatLocalSettlePlayerData::getPoints() const {
  std::vector<int> ids;
  if (getPointDataArr()) {
    for (const auto& point : *getPointDataArr()) ids.push_back(point->getId());
  }
  return ids;
}

void GuoBiaoSeatLocalSettlePlayerData::build(const pf::Table& table) {
  SeatLocalSettlePlayerData::build(table);
  winActionName_ = pf::TableReader::fieldOr(table, "winActionName", "");
}

std::shared_ptr<GuoBiaoSeatLocalSettlePlayerData> GuoBiaoSeatLocalSettlePlayerData::createWithTable(
    const pf::Table& table) {
  std::optional<pf::Table> fields = fieldsOfSettleInfo(table);
  if (!fields) return nullptr;
  // The early return above guarantees that this key exists. The label is then copied up into the
  // row's own fields, under the name that build reads.
  const pf::Table& info = table.at("settleInfo");
  (*fields)["winActionName"] = pf::TableReader::fieldOr(info, "winActionName", "");
  auto row = create<GuoBiaoSeatLocalSettlePlayerData>(*fields);
  row->setSettleInfoTiles(info);
  // The hand by id, the winning tile last; a row without a hand shows none, won tiles or not.
  const std::vector<int> won = pf::TableReader::numberList(info, "didWinCards").value_or(std::vector<int>());
  std::vector<int> hand = pf::TableReader::numberList(info, "handList").value_or(std::vector<int>());
  // Sorting must happen before the winning tile is appended, or that tile would be lost among the
  // others: hand 5, 3 with won tile 4 gives 3, 5, 4.
  std::sort(hand.begin(), hand.end());
  if (!hand.empty() && !won.empty()) hand.push_back(won.back());
  row->setHandCardDataArr(CardData::createArr(hand));
  PointDataArr points;
  // An id for which no pattern record can be created is dropped, so getPoints may return fewer ids
  // than the table listed.
  for (int id : pf::TableReader::numberList(info, "points").value_or(std::vector<int>())) {
    if (auto point = GuoBiaoPointDataBase::create(id)) points.push_back(std::move(point));
  }
  row->setPointDataArr(std::move(points));
  return row;
}

}  // namespace mj
