/*
 * Turns one player's row of the server's settlement into the result of the round, and writes that
 * result out as a table. The setters for online and arena rounds share one path, while private
 * rounds take another; both go through mergeGold for the gold, the cleared flag and the win
 * status. The multiplier getters work lazily and keep their first result.
 */
#include "app/models/seat/SeatLocalSettlePlayerData.h"

#include <algorithm>

#include "app/configs/IdConfig.h"
#include "app/models/seat/SeatOnlineSettlePlayerData.h"

namespace mj {

namespace {

int statusOfDelta(long long delta) {
  if (delta > 0) return kWinStatus;
  if (delta < 0) return kLoseStatus;
  return kTieStatus;
}

// A missing value becomes a null table, so its key still appears in the output.
template <class T>
pf::Table optionalTable(const std::optional<T>& value) {
  return value ? pf::Table(*value) : pf::Table();
}

// A missing list and an empty one both come out as an empty array, never as null.
template <class List>
pf::Table listTable(const std::optional<List>& list) {
  pf::Table out = pf::Table::array();
  if (list) {
    for (const auto& item : *list) out.push_back(item->toTable());
  }
  return out;
}

}  // namespace

// The win status follows the sign of the gold change alone, and beClear_ needs a balance of
// exactly 0.
void SeatLocalSettlePlayerData::mergeGold(const SeatOnlineSettlePlayerData& row) {
  deltaGold_ = row.getDeltaGold();
  beClear_ = row.getGold() == 0;
  winStatus_ = statusOfDelta(row.getDeltaGold());
}

void SeatLocalSettlePlayerData::setOnlineSettlePlayerData(const SeatOnlineSettlePlayerData* row) {
  if (!row) return;
  mergeGold(*row);
  addGold_ = row->getEquipAddGold();
  // With 15 from equipment, 5 from VIP and 120 in all, addExp_ is 20 and deltaExp_ 100; bonuses
  // above the total give 0, not a negative share.
  addExp_ = row->getEquipAddExp() + row->getVipAddExp();
  // The items carry the whole experience; the round's own share is what the bonuses leave.
  deltaExp_ = std::max(0LL, row->getAllAddExp() - *addExp_);
  deltaHeart_.reset();
}

void SeatLocalSettlePlayerData::setArenaSettlePlayerData(const SeatOnlineSettlePlayerData* row) {
  setOnlineSettlePlayerData(row);
}

// Resets the bonus and experience fields, so values from an earlier online row cannot remain
// beside the heart result.
void SeatLocalSettlePlayerData::setPrivateSettlePlayerData(const SeatOnlineSettlePlayerData* row) {
  if (!row) return;
  mergeGold(*row);
  addGold_.reset();
  addExp_.reset();
  deltaExp_.reset();
  deltaHeart_ = row->getAllAddHeart();
  currentWins_ = 0;
}

long long SeatLocalSettlePlayerData::getDoubleTimes() const {
  if (!doubleTimes_) doubleTimes_ = 1LL << std::max(0, doubleCount_);
  return *doubleTimes_;
}

long long SeatLocalSettlePlayerData::getSumTimes() const {
  // A task multiplier of 0 counts as 1: 8 points, two doublings and no task give 8 * 4 * 1 = 32.
  if (!sumTimes_) sumTimes_ = static_cast<long long>(allPoint_) * getDoubleTimes() * std::max(1, taskTimes_);
  return *sumTimes_;
}

pf::Table SeatLocalSettlePlayerData::toTable() const {
  pf::Table table = pf::Table::object();
  table["uid"] = uid_;
  table["winStatus"] = winStatus_;
  table["nickname"] = nickname_;
  table["icon"] = icon_;
  table["sex"] = sex_;
  table["titleId"] = optionalTable(titleId_);
  table["newtitle"] = optionalTable(newtitle_);
  table["deltaGold"] = deltaGold_;
  table["addGold"] = optionalTable(addGold_);
  table["deltaExp"] = optionalTable(deltaExp_);
  table["addExp"] = optionalTable(addExp_);
  table["currentWins"] = currentWins_;
  table["beClear"] = beClear_;
  pf::Table hand = pf::Table::array();
  if (handCardDataArr_) {
    for (const auto& card : *handCardDataArr_) hand.push_back(card->toTable());
  }
  table["handCards"] = hand;
  table["pairDatas"] = listTable(pairDataArr_);
  table["points"] = listTable(pointDataArr_);
  table["allPoint"] = allPoint_;
  table["doubleCount"] = doubleCount_;
  table["taskTimes"] = taskTimes_;
  table["fromName"] = fromName_;
  table["direction"] = direction_;
  table["arenaLv"] = arenaLv_;
  return table;
}

}  // namespace mj
