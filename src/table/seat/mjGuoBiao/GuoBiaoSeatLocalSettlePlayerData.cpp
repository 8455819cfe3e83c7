#include "table/seat/mjGuoBiao/GuoBiaoSeatLocalSettlePlayerData.h"

#include <algorithm>

#include "services/configs/IdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"
#include "platform/base/TableReader.h"

namespace mj {

namespace {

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
  winActionName_ = pf::TableReader::fieldOr(table, "winActionName", "");
}

std::shared_ptr<GuoBiaoSeatLocalSettlePlayerData> GuoBiaoSeatLocalSettlePlayerData::createWithTable(
    const pf::Table& table) {
  if (!table.is_object()) return nullptr;
  const auto player = table.find("player");
  const auto info = table.find("settleInfo");
  if (player == table.end() || !player->is_object() || info == table.end() || !info->is_object()) return nullptr;
  const long long delta = pf::TableReader::fieldOr(*info, "deltaGold", 0LL);
  pf::Table fields = {
      {"uid", pf::TableReader::fieldOr(table, "uid", 0LL)},
      {"addGold",
       pf::TableReader::fieldOr(*info, "equipAddGold", 0LL) + pf::TableReader::fieldOr(*info, "vipAddGold", 0LL)},
      {"addExp",
       pf::TableReader::fieldOr(*info, "equipAddExp", 0LL) + pf::TableReader::fieldOr(*info, "vipAddExp", 0LL)},
      {"deltaExp", 0},
      {"beClear", pf::TableReader::fieldOr(*info, "gold", 0LL) <= 0},
      {"deltaGold", delta},
      {"winStatus", delta > 0   ? kWinStatus
                    : delta < 0 ? kLoseStatus
                                : kTieStatus},
      {"allPoint", pf::TableReader::fieldOr(*info, "allPoint", 0LL)},
      {"currentWins", pf::TableReader::fieldOr(*info, "currentWins", 0LL)},
      {"winActionName", pf::TableReader::fieldOr(*info, "winActionName", "")},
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
  const std::vector<int> won = pf::TableReader::numberList(*info, "didWinCards").value_or(std::vector<int>());
  row->setWinCardDataArr(CardData::createArr(won));
  std::vector<int> hand = pf::TableReader::numberList(*info, "handList").value_or(std::vector<int>());
  std::sort(hand.begin(), hand.end());
  if (!won.empty()) hand.push_back(won.back());
  row->setHandCardDataArr(CardData::createArr(hand));
  PointDataArr points;
  for (int id : pf::TableReader::numberList(*info, "points").value_or(std::vector<int>())) {
    if (auto point = GuoBiaoPointDataBase::create(id)) points.push_back(std::move(point));
  }
  row->setPointDataArr(std::move(points));
  return row;
}

}  // namespace mj
