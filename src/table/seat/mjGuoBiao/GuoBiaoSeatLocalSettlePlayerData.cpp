#include "table/seat/mjGuoBiao/GuoBiaoSeatLocalSettlePlayerData.h"

#include <algorithm>

#include "services/models/base/TableValues.h"
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

namespace {

std::string textOr(const pf::Table& table, const char* key) {
  if (!table.is_object()) return {};
  const auto found = table.find(key);
  return found != table.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

std::vector<int> GuoBiaoSeatLocalSettlePlayerData::getPoints() const {
  std::vector<int> ids;
  if (getPointDataArr()) {
    for (const auto& point : *getPointDataArr()) ids.push_back(point->getId());
  }
  return ids;
}

void GuoBiaoSeatLocalSettlePlayerData::build(const pf::Table& table) {
  SeatLocalSettlePlayerData::build(table);
  winActionName_ = textOr(table, "winActionName");
}

std::shared_ptr<GuoBiaoSeatLocalSettlePlayerData> GuoBiaoSeatLocalSettlePlayerData::createWithTable(
    const pf::Table& table) {
  std::optional<pf::Table> fields = fieldsOfSettleInfo(table);
  if (!fields) return nullptr;
  const pf::Table& info = table.at("settleInfo");
  (*fields)["winActionName"] = textOr(info, "winActionName");
  auto row = create<GuoBiaoSeatLocalSettlePlayerData>(*fields);
  row->setSettleInfoTiles(info);
  // The hand by id, the winning tile last.
  const std::vector<int> won = idList(info, "didWinCards");
  std::vector<int> hand = idList(info, "handList");
  std::sort(hand.begin(), hand.end());
  if (!won.empty()) hand.push_back(won.back());
  row->setHandCardDataArr(CardData::createArr(hand));
  PointDataArr points;
  for (int id : idList(info, "points")) {
    if (auto point = GuoBiaoPointDataBase::create(id)) points.push_back(std::move(point));
  }
  row->setPointDataArr(std::move(points));
  return row;
}

}  // namespace mj
