/*
 * Turns a round's running-settlement records into one result row per seat. The records are first
 * regrouped by uid, so that the loop over the four directions can total a seat's gold, derive its
 * win status from the sign and hand the same rows on for display.
 */
#include "table/seat/mjSiChuan/SiChuanSeatLocalSettleData.h"

#include <map>

#include "services/configs/IdConfig.h"
#include "table/seat/ChargeStatusConfig.h"
#include "table/seat/mjSiChuan/SiChuanSeatData.h"
#include "table/seat/mjSiChuan/SiChuanSeatLocalSettlePlayerData.h"
#include "services/utils/Log.h"

namespace mj {

namespace {

// Giving up outranks the flow checks. 大叫 can be tested before 花猪 because chaDaJiao does not flag a
// seat that chaHuaZhu has already flagged. If neither check has run, the label stays empty unless
// getIsXiaJiao holds; once one has run and no flag is true, it is 叫牌.
std::string seatEndStatus(SiChuanSeatPlayerCardsData& cards) {
  if (cards.getChargeStatus() == ChargeStatus::kGiveUp) return "认输";
  if (cards.getIsDaJiao().value_or(false)) return "大叫";
  if (cards.getIsHuaZhu().value_or(false)) return "花猪";
  const bool checked = cards.getIsDaJiao().has_value() || cards.getIsHuaZhu().has_value();
  if (!checked && !cards.getIsXiaJiao()) return "";
  return "叫牌";
}

}  // namespace

std::shared_ptr<SiChuanSeatLocalSettleData> SiChuanSeatLocalSettleData::createWithSeatData(
    const SiChuanSeatData* round) {
  if (!round) {
    printInfo("SiChuanSeatLocalSettleData:createWithSeatData without a round");
    return nullptr;
  }
  std::map<int, std::vector<SiChuanRealTimeSettlePlayerDataPtr>> byUid;
  for (const auto& record : round->getRealTimeSettleDataArr()) {
    for (const auto& row : record->getSettles().value_or(std::vector<SiChuanRealTimeSettleData::Settle>{})) {
      if (auto view = record->getSettlePlayerDataWithUid(row.uid)) byUid[row.uid].push_back(view);
    }
  }
  RowArr rows;
  for (int direction : {kBottomIndex, kRightIndex, kTopIndex, kLeftIndex}) {
    const auto player = round->getPlayerDataWithDirection(direction);
    const auto cards = player ? round->getSiChuanCardsWithUid(player->getUid()) : nullptr;
    // A direction without a player or a hand gives no row, so the result can hold fewer than four.
    if (!player || !cards) continue;
    const int uid = player->getUid();
    long long delta = 0;
    // A uid without records gets an empty list from the map, leaving delta at 0 and the row a tie.
    // Rows of +300 and -100 give 200, a win.
    for (const auto& view : byUid[uid]) delta += view->getDeltaGold();
    const int status = delta > 0 ? kWinStatus : delta < 0 ? kLoseStatus : kTieStatus;
    // A win extends the streak by one and a loss or tie resets it, so 3 becomes 4 or 0. beClear
    // looks at the player's present gold, not at delta.
    pf::Table fields = {{"uid", uid},
                        {"winStatus", status},
                        {"sex", player->getSex()},
                        {"titleId", player->getTitleId()},
                        {"deltaGold", delta},
                        {"addGold", 0},
                        {"deltaExp", 0},
                        {"addExp", 0},
                        {"currentWins", status == kWinStatus ? player->getCurWins() + 1 : 0},
                        {"beClear", player->getGold() <= 0},
                        {"allPoint", 0},
                        {"doubleCount", 0},
                        {"taskTimes", 1},
                        {"fromName", cards->getFromName()},
                        {"direction", direction},
                        {"seatEndStatus", seatEndStatus(*cards)}};
    fields.update(player->getProperties({"nickname", "icon", "newtitle", "arenaLv"}));
    auto row = SeatLocalSettlePlayerData::create<SiChuanSeatLocalSettlePlayerData>(fields);
    row->setHandCardDataArr(cards->getUIHandCardDataArr());
    row->setPairDataArr(cards->getPairDataArr());
    row->setWinCardDataArr(cards->getDidWinCardDataArr().value_or(CardDataArr{}));
    row->setRealTimeSettleArr(byUid[uid]);
    rows.push_back(std::move(row));
  }
  return std::make_shared<SiChuanSeatLocalSettleData>(round->getSelfUid(), round->getRoomData(), round->getModeType(),
                                                      std::move(rows));
}

}  // namespace mj
