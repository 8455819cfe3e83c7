/*
 * Holds the settlement rows of one finished round and enriches them with the server's settle
 * messages. The rows exist first; online, private and arena messages are then merged into them by
 * uid. Lookups by uid or direction go through two maps built on first use that share the row
 * objects, so merged values are visible through each of them. An arena message also triggers a
 * statistics report, sent at most once per record and built from the merged rows, the current seat
 * data and the message.
 */
#include "table/seat/SeatLocalSettleData.h"

#include "services/ManagerRegistry.h"
#include "services/configs/GameModeConfig.h"
#include "services/configs/IdConfig.h"
#include "table/games/gameArena/GameArenaManager.h"
#include "table/seat/SeatArenaSettleData.h"
#include "table/seat/SeatData.h"
#include "table/seat/SeatManager.h"
#include "table/seat/SeatOnlineSettleData.h"
#include "table/seat/SeatPrivateSettleData.h"
#include "services/models/st/STManager.h"
#include "services/utils/HeadImageFunctions.h"
#include "services/utils/VKData.h"

namespace mj {

namespace {

// Each message row goes to the record row of its uid; rows on either side without a partner are
// left as they are.
template <class Merge>
void mergeRows(const SeatSettleMessageData* message, const SeatLocalSettleData& record, Merge merge) {
  // A null message or one without rows merges nothing, so the setters can be called with whatever
  // has arrived.
  if (!message || !message->getSettleDataArr()) return;
  for (const auto& row : *message->getSettleDataArr()) {
    // The record is const here, yet its rows are changed: they are reached through shared
    // pointers, and merging alters the same objects toTable later writes out.
    if (auto local = record.getSettlePlayerDataWithUid(row->getUid())) merge(*local, row.get());
  }
}

// A persisted day counter; 0 when unset.
long long dayCounter(const char* key) {
  const pf::Table& data = VKData();
  const auto found = data.is_object() ? data.find(key) : data.end();
  return found != data.end() && found->is_number() ? found->get<long long>() : 0;
}

// A winner's row shows 3n+2 tiles, every other row 3n+1.
bool showsAWinningHand(const SeatLocalSettlePlayerData& row) {
  // A full hand shows 14 tiles for a winner and 13 otherwise; with three tiles fewer it is 11
  // against 10, and the remainders stay 2 and 1. A row without a hand does not count as winning.
  return row.getHandCardDataArr() && row.getHandCardDataArr()->size() % 3 == 2;
}

}  // namespace

SeatLocalSettleData::SeatLocalSettleData(int selfUid, const RoomData* roomData, int modeType, RowArr rows)
    : selfUid_(selfUid), settlePlayerDataArr_(std::move(rows)) {
  // The room is copied, so the caller's pointer is needed only during construction.
  if (roomData) roomData_ = *roomData;
  if (modeType == kGamePrivateMode) {
    // Private games start with the win count cleared. The loop reads the member, because the
    // parameter has already been moved from.
    for (const auto& row : settlePlayerDataArr_) row->setCurrentWins(0);
  }
}

const std::map<int, SeatLocalSettlePlayerDataPtr>& SeatLocalSettleData::byUid() const {
  if (!byUid_) {
    byUid_.emplace();
    // If two rows carry the same uid, emplace keeps the first. The map is built once, so the row
    // list and the uids must be final before the first lookup.
    for (const auto& row : settlePlayerDataArr_) byUid_->emplace(row->getUid(), row);
  }
  return *byUid_;
}

const std::map<int, SeatLocalSettlePlayerDataPtr>& SeatLocalSettleData::byDirection() const {
  if (!byDirection_) {
    byDirection_.emplace();
    // Directions are read once, at the first lookup by direction; a row whose direction changes
    // afterwards is still found under its old one.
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
  // An unknown uid gives 0, which a caller cannot tell from a player whose gold did not move.
  return row ? row->getDeltaGold() : 0;
}

int SeatLocalSettleData::getWinStatusWithUid(int uid) const {
  const auto row = getSettlePlayerDataWithUid(uid);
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
  // Runs after the merge because the report takes win status, points and gold change from the
  // rows.
  if (message) sendArenaReport(*message);
}

void SeatLocalSettleData::sendArenaReport(const SeatArenaSettleData& message) {
  const std::optional<int> own = getOwnUid();
  // A message lacking the own player's row leaves the flag unset, so a later message can still
  // send the report.
  if (arenaReportSent_ || !own || !message.getSettleDataWithUid(*own)) return;
  // Set before the report is built, so the attempt counts even when no statistics manager is there
  // to receive it.
  arenaReportSent_ = true;
  const auto arena = gMgr().getGameArenaManager();
  // The round being settled is added to the stored number: 2 is reported as 3. The other fields
  // hold what is sent if there is no seat data: a null status, zero gold and empty lists.
  pf::Table report = {{"seatSettleNum", arena->getMySeatSettleNum() + 1},
                      {"deltaGold", 0},
                      {"gold", 0},
                      {"myWinStatus", nullptr},
                      {"winUids", pf::Table::array()},
                      {"winerPoints", pf::Table::array()},
                      {"beClearUids", pf::Table::array()}};
  std::string text;
  if (const auto& round = gMgr().getSeatManager()->getSeatData()) {
    for (const auto& row : settlePlayerDataArr_) {
      const int uid = row->getUid();
      if (uid == *own) {
        report["myWinStatus"] = row->getWinStatus();
        report["gold"] = round->getGoldWithUid(uid);
        report["deltaGold"] = row->getDeltaGold();
        // The own seat won when its row shows the winning hand; a win can move no gold when
        // every payer is broke, so the status alone does not tell.
        text = showsAWinningHand(*row) ? "自己胡牌" : round->getIsXiaJiaoWithUid(uid) ? "听牌" : "未听牌";
      }
      if (row->getWinStatus() == kWinStatus) {
        // Uid and points are added together, so equal positions in the two lists belong to the
        // same winner.
        report["winUids"].push_back(uid);
        report["winerPoints"].push_back(row->getPoints());
      } else if (row->getWinStatus() == kLoseStatus) {
        const auto settled = message.getSettleDataWithUid(uid);
        // A loser counts as cleared out only when the message states a gold amount of 0 or less.
        // An amount of 1 does not qualify, and neither does a row without an amount.
        if (settled && settled->getGold() && *settled->getGold() <= 0) report["beClearUids"].push_back(uid);
      }
    }
  }
  if (STManager* st = gVKSTMgr()) {
    st->stArenaSeatSettle(arena->getMySeatPlayers(), dayCounter("aDayArenaNum"), dayCounter("aDayArenaWinNum"),
                          report, text);
  }
}

pf::Table SeatLocalSettleData::toTable() const {
  pf::Table rows = pf::Table::array();
  for (const auto& row : settlePlayerDataArr_) rows.push_back(row->toTable());
  return pf::Table{{"settlePlayers", rows}};
}

}  // namespace mj
