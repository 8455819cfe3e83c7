// The arena's settlements: a table's end, the running settlements during a round and the final
// settlement of the session with its red envelopes.
#include <string>

#include "services/ManagerRegistry.h"
#include "services/configs/IdConfig.h"
#include "services/models/arena/ArenaManager.h"
#include "services/models/st/STManager.h"
#include "services/utils/Log.h"
#include "services/utils/MsgManager.h"
#include "table/TableScreenHost.h"
#include "table/games/gameArena/GameArenaManager.h"
#include "table/network/publish/seat/SeatPublishes.h"
#include "table/seat/SeatData.h"
#include "table/seat/SeatManager.h"
#include "table/seat/SeatRoundEnd.h"
#include "platform/base/TableReader.h"

namespace mj {

namespace {

// Sorts a settlement push by the uids in its rows: rows of the own or the watched table go on to
// the round and the screen, those of another table become battlefield reports. The end of a table
// also asks for new standings until the last ones show the three tables settled. The final push is
// itself a standings message, so updatePlayerSituation takes it first and the red-envelope list
// and team totals follow.
bool carries(const pf::Table& data) { return data.is_object() && !data.empty(); }

long long numberOf(const pf::Table& data, const char* key) { return pf::TableReader::fieldOr(data, key, 0LL); }

std::optional<int> uidOf(const pf::Table& data, const char* key) { return pf::TableReader::fieldAs<int>(data, key); }

ArenaManager& arena() { return *gMgr().getArenaManager(); }

}  // namespace

// ---- table and running settlements ----

GameArenaManager::SettledTable GameArenaManager::tableOf(const pf::Table& settles) const {
  // The first row whose uid matches decides, so one known player places the whole table. With own
  // uid 7 and watched uid 9, rows for 5, 9 and 11 give kWatched at the second row. Rows without a
  // uid are skipped, and an empty list ends as kOther.
  const int self = ownUid();
  for (const pf::Table& row : pf::TableReader::asList(settles)) {
    const auto uid = uidOf(row, "uid");
    if (!uid) continue;
    if (*uid == self) return SettledTable::kOwn;
    if (beOnlookUid_ && *uid == *beOnlookUid_) return SettledTable::kWatched;
  }
  return SettledTable::kOther;
}

void GameArenaManager::onPublishArenaSeatSettle(const SeatArenaSettleDataPtr& settle, const pf::Table& data) {
  // Turns true only once the round end has been given the settlement, so listeners can tell that
  // case from a mere notice.
  bool isNeedEndSettle = false;
  if (!carries(data)) {
    print_manager("GameArenaManager: a table settlement without data");
  } else {
    const pf::Table& settles = pf::TableReader::field(data, "settles");
    const SettledTable table = tableOf(settles);
    if (table != SettledTable::kOther) {
      clearBattlefieldReport();
      // While the player watches, the round model on screen is the watched table's: the own
      // table's rows would be merged into another table's round.
      const bool onScreen = table == SettledTable::kWatched || !beOnlookUid_;
      // The round end is fetched only while a round model exists.
      SeatRoundEnd* end = gMgr().getSeatManager()->getSeatData() ? gMgr().getSeatManager()->getRoundEnd() : nullptr;
      if (end && settle && onScreen) {
        end->arenaSettle(settle);
        isNeedEndSettle = true;
      } else {
        print_manager("GameArenaManager: the settled table has no round model on screen");
      }
    } else {
      generateBattlefieldReport(settles, true);
    }
    // Asked for even when no round model took the settlement: the push covers one table, the
    // standings cover the arena.
    if (!lastStandingsAllDone_) requestArenaSituation();
  }
  sendMsg("onPublishArenaSeatSettle", pf::Table{{"data", data}, {"isNeedEndSettle", isNeedEndSettle}});
}

void GameArenaManager::onPublishSeatRealTimeSettle(const pf::Table& data) {
  if (!carries(data)) return;
  const pf::Table& settles = pf::TableReader::field(data, "settles");
  const SettledTable table = tableOf(settles);
  // Another table's running settlement ends here as reports; the message below goes out only for
  // the own or the watched table.
  if (table == SettledTable::kOther) {
    generateBattlefieldReport(settles, false);
    return;
  }
  // A watched table's settlement skips this block, so mySeatSettleNum_ counts the own table alone.
  if (table == SettledTable::kOwn && !isSelfAtOnlooking()) {
    ++mySeatSettleNum_;
    const int self = ownUid();
    long long deltaGold = 0;
    long long gold = 0;
    for (const pf::Table& row : pf::TableReader::listField(data, "settles")) {
      if (uidOf(row, "uid") != self) continue;
      deltaGold = numberOf(row, "deltaGold");
      gold = numberOf(row, "gold");
      break;
    }
    // A missing gold value also reads as 0, so the round model's figure replaces it when there is
    // a round.
    if (gold == 0) {
      if (const auto& round = gMgr().getSeatManager()->getSeatData()) gold = round->getGoldWithUid(self);
    }
    if (STManager* st = gVKSTMgr()) {
      pf::Table settlement = pf::Table::object();
      for (const char* key : {"uid", "action", "points", "allPoint"}) settlement[key] = pf::TableReader::field(data, key);
      st->stArenaSeatRealTimeSettle(getMySeatPlayers(), settlement, deltaGold, gold);
    }
  }
  sendMsg("onPublishSeatRealTimeSettle", pf::Table{{"data", data}});
}

void GameArenaManager::onPublishArenaSettle(const pf::Table& data) {
  if (carries(data)) {
    updatePlayerSituation(data);
    // Started afresh, so a repeated push replaces the list instead of doubling it.
    winGroupRedEnvelopeInfo_ = pf::Table::array();
    for (const pf::Table& game : pf::TableReader::listField(data, "gameSettle")) {
      for (const pf::Table& player : pf::TableReader::listField(game, "playerSettles")) {
        const long long gold = numberOf(player, "redEnvelopeGold");
        if (gold <= 0) continue;
        winGroupRedEnvelopeInfo_.push_back(
            {{"gameId", pf::TableReader::field(game, "gameId")}, {"uid", pf::TableReader::field(player, "uid")},
             {"redEnvelopeGold", gold}});
      }
    }
    if (!TableScreenHost::get().isTableShown()) {
      // The player has left the table screen: nothing of the arena is kept for it.
      clear();
      clearOnlookInfo();
      arena().clearTeamData();
    } else {
      arena().changeTeamStatus(kArenaInit);
    }
    if (STManager* st = gVKSTMgr()) st->stArenaSettle(winGroupRedEnvelopeInfo_, settleGroupTotals());
  }
  sendMsg("onPublishArenaSettle");
}

// Adds up the layout by column, because a column holds one team across the tables. Members with a
// deltaGold of 300, -100 and 50 give their team 250. Robots add gold and points but do not count
// as humans.
pf::Table GameArenaManager::settleGroupTotals() const {
  pf::Table groups = pf::Table::object();
  for (int column = 0; column < kTeamCount; ++column) {
    long long humans = 0, deltaGold = 0, gold = 0, gained = 0, points = 0;
    long long groupId = 0;
    bool any = false;
    for (const auto& row : layout_) {
      const auto& member = row[column];
      if (!member) continue;
      any = true;
      groupId = member->getGroupId();
      humans += member->getIsRobot() ? 0 : 1;
      deltaGold += member->getDeltaGold();
      gold += member->getGold();
      gained += member->getAddArenaPoint();
      points += member->getArenaPoint();
    }
    // A column without members has no group id to be filed under.
    if (!any) continue;
    groups[std::to_string(groupId)] = {{"humans", humans},         {"deltaGold", deltaGold}, {"gold", gold},
                                       {"arenaPointGain", gained}, {"arenaPoint", points}};
  }
  return groups;
}

}  // namespace mj
