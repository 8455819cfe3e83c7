#include "table/seat/mjGuoBiao/GuoBiaoSeatLocalSettlePlayerData.h"

#include <algorithm>

#include "services/configs/IdConfig.h"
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
  if (!table.is_object()) return nullptr;
  const auto player = table.find("player");
  const auto info = table.find("settleInfo");
  if (player == table.end() || !player->is_object() || info == table.end() || !info->is_object()) return nullptr;
  const long long delta = numberOr(*info, "deltaGold");
  pf::Table fields = {
      {"uid", numberOr(table, "uid")},
      {"addGold", numberOr(*info, "equipAddGold") + numberOr(*info, "vipAddGold")},
      {"addExp", numberOr(*info, "equipAddExp") + numberOr(*info, "vipAddExp")},
      {"deltaExp", 0},
      {"beClear", numberOr(*info, "gold") <= 0},
      {"deltaGold", delta},
      {"winStatus", delta > 0 ? kWinStatus : delta < 0 ? kLoseStatus : kTieStatus},
      {"allPoint", numberOr(*info, "allPoint")},
      {"currentWins", numberOr(*info, "currentWins")},
      {"winActionName", textOr(*info, "winActionName")},
  };
  for (const char* key : {"nickname", "icon", "sex", "newtitle", "arenaLv", "fromName"}) {
    if (const auto value = player->find(key); value != player->end()) fields[key] = *value;
  }
  auto row = create<GuoBiaoSeatLocalSettlePlayerData>(fields);

  PairDataArr pairs;
  if (info->contains("pairList") && (*info)["pairList"].is_array()) {
    for (const pf::Table& pair : (*info)["pairList"]) {
      if (auto made = PairData::create(pair)) pairs.push_back(std::move(made));
    }
  }
  row->setPairDataArr(std::move(pairs));
  const std::vector<int> won = idList(*info, "didWinCards");
  row->setWinCardDataArr(CardData::createArr(won));
  std::vector<int> hand = idList(*info, "handList");
  std::sort(hand.begin(), hand.end());
  if (!won.empty()) hand.push_back(won.back());
  row->setHandCardDataArr(CardData::createArr(hand));
  PointDataArr points;
  for (int id : idList(*info, "points")) {
    if (auto point = GuoBiaoPointDataBase::create(id)) points.push_back(std::move(point));
  }
  row->setPointDataArr(std::move(points));
  return row;
}

}  // namespace mj
