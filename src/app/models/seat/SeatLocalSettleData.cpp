/*
 * Keeps one round's settlement rows, finds them by uid or direction and merges a settlement
 * message into them. The look-up maps are built on first use and point to the same row objects as
 * the array, so what a merge changes shows in both look-ups and in toTable. The three message
 * setters share mergeRows and differ in the row method they call.
 */
#include "app/models/seat/SeatLocalSettleData.h"

#include "app/configs/GameModeConfig.h"
#include "app/models/seat/SeatArenaSettleData.h"
#include "app/models/seat/SeatOnlineSettleData.h"
#include "app/models/seat/SeatPrivateSettleData.h"

namespace mj {

namespace {

// Each message row goes to the record row of its uid; rows on either side without a partner are
// left as they are.
template <class Merge>
void mergeRows(const SeatSettleMessageData* message, const SeatLocalSettleData& record, Merge merge) {
  // No message, or one without rows, changes nothing.
  if (!message || !message->getSettleDataArr()) return;
  for (const auto& row : *message->getSettleDataArr()) {
    if (auto local = record.getSettlePlayerDataWithUid(row->getUid())) merge(*local, row.get());
  }
}

}  // namespace

SeatLocalSettleData::SeatLocalSettleData(int selfUid, pf::Table roomData, int modeType, RowArr rows)
    : selfUid_(selfUid), roomData_(std::move(roomData)), settlePlayerDataArr_(std::move(rows)) {
  if (modeType == kGamePrivateMode) {
    // Loops over the member because rows has already been moved from. The wins are cleared in the
    // row objects themselves, not in copies.
    for (const auto& row : settlePlayerDataArr_) row->setCurrentWins(0);
  }
}

const std::map<int, SeatLocalSettlePlayerDataPtr>& SeatLocalSettleData::byUid() const {
  // Built once, so a row whose uid changed later would still be found under the old one. When two
  // rows share a uid, emplace keeps the first.
  if (!byUid_) {
    byUid_.emplace();
    for (const auto& row : settlePlayerDataArr_) byUid_->emplace(row->getUid(), row);
  }
  return *byUid_;
}

const std::map<int, SeatLocalSettlePlayerDataPtr>& SeatLocalSettleData::byDirection() const {
  if (!byDirection_) {
    byDirection_.emplace();
    // Here too the first row of a repeated direction wins, while toTable still lists both.
    for (const auto& row : settlePlayerDataArr_) byDirection_->emplace(row->getDirection(), row);
  }
  return *byDirection_;
}

SeatLocalSettlePlayerDataPtr SeatLocalSettleData::getSettlePlayerDataWithUid(int uid) const {
  const auto found = byUid().find(uid);
  return found == byUid().end() ? nullptr : found->second;
}

SeatLocalSettlePlayerDataPtr SeatLocalSettleData::getSettlePlayerDataWithDirection(int direction) const {
  const auto found = byDirection().find(direction);
  return found == byDirection().end() ? nullptr : found->second;
}

long long SeatLocalSettleData::getDeltaGoldWithUid(int uid) const {
  const auto row = getSettlePlayerDataWithUid(uid);
  // 0 stands for an unknown uid as well as for unchanged gold.
  return row ? row->getDeltaGold() : 0;
}

int SeatLocalSettleData::getWinStatusWithUid(int uid) const {
  const auto row = getSettlePlayerDataWithUid(uid);
  // An unknown uid reads like a row with status 0; getSettlePlayerDataWithUid tells the two apart.
  return row ? row->getWinStatus() : 0;
}

int SeatLocalSettleData::getWinStatusWithDirection(int direction) const {
  const auto row = getSettlePlayerDataWithDirection(direction);
  return row ? row->getWinStatus() : 0;
}

std::vector<int> SeatLocalSettleData::getPointsWithUid(int uid) const {
  const auto row = getSettlePlayerDataWithUid(uid);
  return row ? row->getPoints() : std::vector<int>{};
}

void SeatLocalSettleData::setOnlineSettleData(const SeatOnlineSettleData* message) {
  mergeRows(message, *this, [](SeatLocalSettlePlayerData& local, const SeatOnlineSettlePlayerData* row) {
    local.setOnlineSettlePlayerData(row);
  });
}

void SeatLocalSettleData::setPrivateSettleData(const SeatPrivateSettleData* message) {
  mergeRows(message, *this, [](SeatLocalSettlePlayerData& local, const SeatOnlineSettlePlayerData* row) {
    local.setPrivateSettlePlayerData(row);
  });
}

void SeatLocalSettleData::setArenaSettleData(const SeatArenaSettleData* message) {
  mergeRows(message, *this, [](SeatLocalSettlePlayerData& local, const SeatOnlineSettlePlayerData* row) {
    local.setArenaSettlePlayerData(row);
  });
}

pf::Table SeatLocalSettleData::toTable() const {
  pf::Table rows = pf::Table::array();
  for (const auto& row : settlePlayerDataArr_) rows.push_back(row->toTable());
  // Only the rows go out, in the array's order, without the own uid and the room data.
  return pf::Table{{"settlePlayers", rows}};
}

}  // namespace mj
