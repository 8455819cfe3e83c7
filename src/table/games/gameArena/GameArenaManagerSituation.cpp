// The arena session beyond the own table: the standings of all three tables, watching a team-mate's
// table and the battlefield reports about the other tables.
#include <algorithm>
#include <string>

#include "services/ManagerRegistry.h"
#include "rules/mahjongLogic/MjGameType.h"
#include "services/configs/IdConfig.h"
#include "services/models/arena/ArenaManager.h"
#include "services/models/st/STManager.h"
#include "services/network/NetCode.h"
#include "services/network/RequestBase.h"
#include "services/network/request/arena/ArenaRequests.h"
#include "services/utils/Log.h"
#include "services/utils/MsgManager.h"
#include "services/utils/VKData.h"
#include "table/games/gameArena/GameArenaManager.h"
#include "table/seat/SeatData.h"
#include "table/seat/SeatManager.h"
#include "table/seat/mjGuiYangZhuoJi/GuiYangZhuoJiSeatLocalSettlePlayerData.h"
#include "table/seat/mjGuoBiao/GuoBiaoSeatLocalSettlePlayerData.h"
#include "table/seat/mjSiChuan/SiChuanSeatLocalSettlePlayerData.h"
#include "platform/base/TableReader.h"
#include "platform/engine/Director.h"

namespace mj {

namespace {

// Standings, whether answered to requestArenaSituation or pushed, pass through
// updatePlayerSituation, which writes them onto the layout's members, files an entry per uid and
// ends with rebuildSituationRecord; the settlement getters read those entries. Watching runs
// through requests, their answers and pushes that share beOnlookUid_ and the two watcher maps, and
// a successful exit clears them before new standings are requested. Battlefield reports wait in a
// queue that generateBattlefieldReport fills and getBattlefieldReport empties from the front.
pf::Scheduler& scheduler() { return pf::Director::getInstance().getScheduler(); }

long long numberOf(const pf::Table& data, const char* key) { return pf::TableReader::fieldOr(data, key, 0LL); }

// Returned in place of sending when a needed uid is missing; no answer handler runs then, so the
// caller must look at the result.
SendResult refused() { return {false, "参数错误"}; }

// Table objects are keyed by strings, so uids are converted here for settlePlayerTabDict_ and, in
// the same form, for the watching maps.
std::string key(int uid) { return std::to_string(uid); }

// The extras of a player settlement that read 0 when absent.
constexpr const char* kSettleExtras[] = {"equipAddGold", "equipAddExp", "vipAddGold",
                                         "vipAddExp",    "redEnvelopeGold", "addArenaPoint"};

}  // namespace

// ---- standings ----

SendResult GameArenaManager::requestArenaSituation() {
  const int self = ownUid();
  if (self == 0) return refused();
  return send<RequestArenaSituation>({{"uid", self}}, &GameArenaManager::responseArenaSituation);
}

void GameArenaManager::responseArenaSituation(RequestBase& answer, const pf::Table&) {
  pf::Table data = answer.getResponseTable();
  // An answer that is no object is replaced by an empty one, so the payload below is built from an
  // object either way.
  if (!data.is_object()) data = pf::Table::object();
  // A failed answer leaves the last standings in place, but the message still goes out with its
  // code.
  if (answer.getCode() == NetCode::OK) updatePlayerSituation(data);
  sendMsg("responseArenaSituation", answerPayload(answer.getCode(), data));
}

// Treats the message as the whole state: totals, settled tables and entries are built anew from
// it, so the same message can arrive twice without counting gold twice. It needs rows of four
// cells in the layout, with empty cells allowed.
void GameArenaManager::updatePlayerSituation(const pf::Table& message) {
  if (layout_.empty()) {
    // A screen opened without the match push (a restart): the message names the arena.
    takeArena(message);
  }
  situationSettleData_ = message;

  // Both maps are keyed by uid, because the message groups its data by game while the loops below
  // walk the layout by table and team.
  std::map<int, pf::Table> settlements;
  std::map<int, pf::Table> runningSettlements;
  for (const pf::Table& game : pf::TableReader::listField(message, "gameSettle")) {
    for (const pf::Table& player : pf::TableReader::listField(game, "playerSettles")) {
      if (const auto uid = pf::TableReader::fieldAs<int>(player, "uid")) settlements[*uid] = player;
    }
    // The whole record is filed under the uid of each of its rows. A record with rows for 5 and 8
    // lands in the lists of both players, so either one's entry shows the complete settlement.
    for (const pf::Table& record : pf::TableReader::listField(game, "realTimeSettles")) {
      for (const pf::Table& row : pf::TableReader::listField(record, "settles")) {
        const auto uid = pf::TableReader::fieldAs<int>(row, "uid");
        if (!uid) continue;
        pf::Table& list = runningSettlements[*uid];
        // A list the map has only just created is not an array yet.
        if (!list.is_array()) list = pf::Table::array();
        list.push_back(record);
      }
    }
  }

  pf::Table names = pf::Table::object();
  for (const auto& [uid, name] : fromNameArr_) names[key(uid)] = name;
  // Reset before adding up, as the loop below adds to these totals. Without it a repeated message
  // with 200 for a team would leave 400.
  settleTotalGold_.assign(kTeamCount, 0);
  settledSeatIdArr_.clear();
  settlePlayerTabDict_ = pf::Table::object();
  for (std::size_t row = 0; row < layout_.size(); ++row) {
    for (int column = 0; column < kTeamCount; ++column) {
      const auto& member = layout_[row][column];
      if (!member) continue;
      const int uid = member->getUid();
      pf::Table entry = {{"uid", uid}, {"fromNameArr", names}};
      if (const auto found = settlements.find(uid); found != settlements.end()) {
        const pf::Table& settlement = found->second;
        // One settled player is enough to mark his table as settled. Layout rows count from 0 and
        // tables from 1, so row 2 marks table 3.
        settledSeatIdArr_[static_cast<int>(row) + 1] = true;
        // The column is the team: members with 200, -50 and 100 at the three tables bring their
        // team to 250.
        settleTotalGold_[column] += numberOf(settlement, "deltaGold");
        member->setDeltaGold(numberOf(settlement, "deltaGold"));
        member->setGold(numberOf(settlement, "gold"));
        member->setItems(pf::TableReader::field(settlement, "items"));
        member->setEquipAddGold(numberOf(settlement, "equipAddGold"));
        member->setEquipAddExp(numberOf(settlement, "equipAddExp"));
        member->setVipAddGold(numberOf(settlement, "vipAddGold"));
        member->setVipAddExp(numberOf(settlement, "vipAddExp"));
        member->setRedEnvelopeGold(numberOf(settlement, "redEnvelopeGold"));
        // The gain is also kept apart from the points, since settleGroupTotals reports both.
        member->setAddArenaPoint(numberOf(settlement, "addArenaPoint"));
        // Every message holds the whole state: the points are those at matching plus the gain,
        // never the current value plus the gain again.
        member->setArenaPoint(getMatchArenaPoint(uid).value_or(member->getArenaPoint()) +
                              numberOf(settlement, "addArenaPoint"));
        // Works on a copy, so the extras filled in with 0 do not change the settlement as
        // received.
        pf::Table info = settlement;
        for (const char* extra : kSettleExtras) info[extra] = numberOf(settlement, extra);
        entry["settleInfo"] = info;
      }
      if (const auto found = runningSettlements.find(uid); found != runningSettlements.end()) {
        entry["playerRealTimeSettle"] = found->second;
      }
      // Taken after the setters above, so the player's table form already holds the new gold and
      // points. A member without a settlement gets an entry too, just without settleInfo.
      entry["player"] = member->toTable();
      settlePlayerTabDict_[key(uid)] = entry;
    }
  }
  // Needs the full layout and a settled player at tables 1, 2 and 3; with only tables 1 and 3
  // settled the result is false.
  bool allDone = layout_.size() == static_cast<std::size_t>(kTableCount);
  for (int table = 1; table <= kTableCount; ++table) allDone = allDone && settledSeatIdArr_.count(table) > 0;
  // The same value is kept twice because isAllSeatSettleDone_ has a public setter. The decision to
  // request standings again rests on this field, so a screen setting the other one back does not
  // restart the requests.
  lastStandingsAllDone_ = allDone;
  isAllSeatSettleDone_ = allDone;

  groupWinStatus_.assign(kTeamCount, false);
  if (allDone) {
    const long long best = *std::max_element(settleTotalGold_.begin(), settleTotalGold_.end());
    // Teams that share the highest total all win: 500, 500, -300 and -700 mark the first two
    // columns.
    for (int column = 0; column < kTeamCount; ++column) groupWinStatus_[column] = settleTotalGold_[column] >= best;
    // Column 0 is the own team. The flag is written only once the three tables have settled; until
    // then it keeps its earlier value.
    isMyGroupWin_ = groupWinStatus_[0];
    // A won arena counts once, however many standings messages repeat its settlements.
    const long long arenaId = arenaId_.value_or(0);
    if (isMyGroupWin_ && std::find(countedWinArenaIds_.begin(), countedWinArenaIds_.end(), arenaId) ==
                             countedWinArenaIds_.end()) {
      countedWinArenaIds_.push_back(arenaId);
      // A counter that is missing or not a number starts from 0, so the first win stores 1.
      pf::Table& wins = VKData()["aDayArenaWinNum"];
      wins = (wins.is_number() ? wins.get<long long>() : 0) + 1;
      saveVKDataLater();
    }
  }
  // Comes last because the record copies the totals, win flags and settled tables worked out
  // above.
  rebuildSituationRecord();
}

// Turns the members' current state into one table for display. Nothing in it updates by itself: a
// later change to beOnlookUid_ or a member shows up only after the next rebuild.
void GameArenaManager::rebuildSituationRecord() {
  const bool allDone = lastStandingsAllDone_;
  pf::Table totals = pf::Table::array();
  for (long long total : settleTotalGold_) totals.push_back(total);
  pf::Table wins = pf::Table::array();
  for (bool win : groupWinStatus_) wins.push_back(win);
  pf::Table rows = pf::Table::array();
  for (std::size_t row = 0; row < layout_.size(); ++row) {
    pf::Table players = pf::Table::array();
    // An empty cell still takes its place as an empty table, so a player's index stays equal to
    // his column and matches the totals and win flags.
    for (const auto& member : layout_[row]) players.push_back(member ? member->toTable() : pf::Table());
    rows.push_back({{"isMyGroup", row == 0},
                    {"isDone", settledSeatIdArr_.count(static_cast<int>(row) + 1) > 0},
                    {"isAllDone", allDone},
                    {"isMyGroupDone", settledSeatIdArr_.count(1) > 0},
                    {"playerArr", players},
                    {"groupWinStatusArr", wins},
                    {"beOnlookUid", beOnlookUid_.value_or(0)}});
  }
  playerSituationInfoArr_ = {{"settleTotlaGoldArr", totals}, {"groupInfoArr", rows}, {"isAllDone", allDone}};
}

std::shared_ptr<SeatLocalSettlePlayerData> GameArenaManager::getSeatSettlePlayerDataByUid(int uid) const {
  const auto found = settlePlayerTabDict_.find(key(uid));
  if (found == settlePlayerTabDict_.end()) return nullptr;
  // The variants read the same entry through different record classes, so a new arena game type
  // needs its own case here; without one the caller gets none.
  switch (getGameType().value_or(0)) {
    case kGuoBiaoErRenGame:
    case kGuoBiaoDaZhongGame: return GuoBiaoSeatLocalSettlePlayerData::createWithTable(*found);
    case kSiChuanXueLiuGame:
    case kSiChuanFengKuangGame:
    case kSiChuanXueZhanGame: return SiChuanSeatLocalSettlePlayerData::createWithTable(*found);
    case kGuiYangZhuoJiGame: return GuiYangZhuoJiSeatLocalSettlePlayerData::createWithTable(*found);
    default: return nullptr;
  }
}

// Reads the reward from the last standings, so it is 0 until they hold an entry for the player.
long long GameArenaManager::getSelfRedEnvelopeReward() const {
  const auto found = settlePlayerTabDict_.find(key(ownUid()));
  if (found == settlePlayerTabDict_.end()) return 0;
  return numberOf(pf::TableReader::field(*found, "settleInfo"), "redEnvelopeGold");
}

// ---- watching ----

SendResult GameArenaManager::requestArenaOnlook(std::optional<int> touid) {
  const int self = ownUid();
  // An own uid of 0 counts as not known. The check comes before the statistics call, so a refused
  // request is not recorded as a watch.
  if (self == 0 || !touid) return refused();
  if (STManager* st = gVKSTMgr()) st->stArenaEnterOnlook();
  return send<RequestArenaOnlook>({{"fromuid", self}, {"touid", *touid}}, &GameArenaManager::responseArenaOnlook);
}

void GameArenaManager::responseArenaOnlook(RequestBase& answer, const pf::Table& sent) {
  const int code = answer.getCode();
  // Code and data are copied out of the answer now and captured by value, because the delayed
  // function runs after this handler has returned and must not touch the request object.
  const pf::Table data = answer.getResponseTable();
  // The switch itself follows the watch push; the answer is taken a second later.
  scheduler().scheduleOnce(
      [this, code, data, sent] {
        if (code == NetCode::OK) {
          setOnlookers(pf::TableReader::field(data, "uids"));
          if (const auto status = pf::TableReader::fieldAs<int>(data, "teamstatus")) {
            gMgr().getArenaManager()->changeTeamStatus(*status);
          }
        }
        // Carries the table passed along with the request, not the answer's data, so listeners
        // find fromuid and touid in it.
        sendMsg("responseArenaOnlook", answerPayload(code, sent));
      },
      kOnlookAnswerDelay, this);
}

SendResult GameArenaManager::requestArenaExitOnlook() {
  const int self = ownUid();
  // Leaving needs a watched player, since his uid is sent as touid.
  if (self == 0 || !beOnlookUid_) return refused();
  if (STManager* st = gVKSTMgr()) st->stArenaExitOnlook();
  return send<RequestArenaExitOnlook>({{"fromuid", self}, {"touid", *beOnlookUid_}},
                                      &GameArenaManager::responseArenaExitOnlook);
}

void GameArenaManager::responseArenaExitOnlook(RequestBase& answer, const pf::Table&) {
  const pf::Table data = answer.getResponseTable();
  if (answer.getCode() == NetCode::OK) {
    // Only a successful answer ends the watch; after a failure the watching state stays as it was.
    // Clearing comes before the request below, so the record rebuilt from its answer no longer
    // names a watched player.
    clearOnlookInfo();
    if (const auto status = pf::TableReader::fieldAs<int>(data, "teamstatus")) {
      gMgr().getArenaManager()->changeTeamStatus(*status);
    }
    if (!lastStandingsAllDone_) requestArenaSituation();
  }
  sendMsg("responseArenaExitOnlook", answerPayload(answer.getCode(), data));
}

SendResult GameArenaManager::requestArenaOnlookList() {
  // While watching, the list asked for is that of the watched player; otherwise it is the player's
  // own.
  const int uid = isSelfAtOnlooking() && beOnlookUid_ ? *beOnlookUid_ : ownUid();
  if (uid == 0) return refused();
  return send<RequestArenaOnlookList>({{"uid", uid}}, &GameArenaManager::responseArenaOnlookList);
}

void GameArenaManager::responseArenaOnlookList(RequestBase& answer, const pf::Table&) {
  const pf::Table data = answer.getResponseTable();
  if (answer.getCode() == NetCode::OK) setOnlookers(pf::TableReader::field(data, "uids"));
  sendMsg("responseArenaOnlookList", answerPayload(answer.getCode(), data));
}

void GameArenaManager::setOnlookers(const pf::Table& uids) {
  // An empty or missing list means that nobody watches. With 5 stored, a list of 6 leaves 5 and 6,
  // while an empty list leaves none.
  if (!uids.is_array() || uids.empty()) {
    onlookers_.clear();
    return;
  }
  // Watchers missing from the list stay: the list only adds.
  for (const pf::Table& uid : uids) {
    if (!uid.is_number()) continue;
    if (getOnlookerByUid(uid.get<int>())) continue;
    // A uid that belongs to no member of the arena is dropped, as there is no member data to store
    // for it.
    if (auto member = getGroupPlayerInfoByUid(uid.get<int>())) addOnlooker(member);
  }
}

ArenaMemberDataPtr GameArenaManager::getOnlookerByUid(int uid) const {
  const auto found = onlookers_.find(key(uid));
  return found == onlookers_.end() ? nullptr : found->second;
}

void GameArenaManager::addOnlooker(const ArenaMemberDataPtr& member) {
  // Storing under the uid means a second call for the same member replaces the entry instead of
  // adding another.
  if (member) onlookers_[key(member->getUid())] = member;
}

void GameArenaManager::removeOnlooker(int uid) { onlookers_.erase(key(uid)); }

bool GameArenaManager::isOnlooking(int uid) const {
  const auto found = onlooking_.find(key(uid));
  // A uid that was never set reads as not watching, and the lookup adds no entry for it.
  return found != onlooking_.end() && found->second;
}

bool GameArenaManager::isSelfAtOnlooking() const { return isOnlooking(ownUid()); }

void GameArenaManager::setOnlooking(int uid, bool onlooking) { onlooking_[key(uid)] = onlooking; }

void GameArenaManager::onPublishArenaOnlook(const pf::Table& data) {
  const auto fromuid = pf::TableReader::fieldAs<int>(data, "fromuid");
  const auto touid = pf::TableReader::fieldAs<int>(data, "touid");
  // Only a push about somebody else's table moves the view, and only when no table is watched yet.
  // With own uid 7, a touid of 9 makes 9 the watched and shown player; a touid of 7 means the
  // player himself is being watched and changes nothing here.
  if (touid && *touid != ownUid() && !beOnlookUid_) {
    beOnlookUid_ = touid;
    setShowUid(touid);
  }
  ArenaMemberDataPtr onlooker;
  if (fromuid) {
    setOnlooking(*fromuid, false);
    onlooker = getOnlookerByUid(*fromuid);
    // The stored watcher is preferred. Otherwise he is looked up among the members and added; a
    // uid unknown to both leaves onlooker empty, which addOnlooker ignores and the payload shows
    // as an empty table.
    if (!onlooker) {
      onlooker = getGroupPlayerInfoByUid(*fromuid);
      addOnlooker(onlooker);
    }
  }
  pf::Table payload = {{"data", data}};
  payload["onlooker"] = onlooker ? onlooker->toTable() : pf::Table();
  // The member travels beside its table form, so a listener can use the object itself.
  sendMsg("onPublishArenaOnlook", BusPayload(payload, onlooker));
}

void GameArenaManager::onPublishArenaExitOnlook(const pf::Table& data) {
  const auto uid = pf::TableReader::fieldAs<int>(data, "uid");
  // The player's own exit is left to responseArenaExitOnlook, which clears the whole watching
  // state.
  if (uid && *uid != ownUid()) removeOnlooker(*uid);
  sendMsg("onPublishArenaExitOnlook", pf::Table{{"data", data}});
}

void GameArenaManager::saveAsSelfSeatData() {
  const auto& round = gMgr().getSeatManager()->getSeatData();
  // Without a live round, or without a variant for its room, the copy saved earlier stays.
  if (!round) return;
  // A true copy: a new model built from the live one's table form, sharing nothing with it.
  const SeatVariant* variant = SeatManager::getSeatDataClassWithSeatRoom(round->getRoom());
  if (!variant) return;
  pf::Table table = round->toTable();
  table["needDeal"] = false;
  saveAsSelfSeatData_ = variant->create(table);
}

void GameArenaManager::cooldownSwitchOnlook() {
  canSwitchOnlook_ = false;
  // A global timer: it ends whatever screen shows by then.
  scheduler().scheduleOnce([this] { canSwitchOnlook_ = true; }, kSwitchOnlookCooldown, this);
}

// Drops the watched player and both watcher maps, and lifts a running switch cooldown at once. The
// saved copy of the own round, isOnlookSwitching_ and switchOnlookTouid_ are not touched, so
// whoever ends a switch has to reset those separately.
void GameArenaManager::clearOnlookInfo() {
  beOnlookUid_.reset();
  onlookers_.clear();
  onlooking_.clear();
  canSwitchOnlook_ = true;
  isExitOnlook_ = false;
  isBeOnlookSeatDidSettle_ = false;
  // Undoes the setShowUid made when the watch began.
  setShowUid(std::nullopt);
}

// ---- battlefield reports ----

void GameArenaManager::generateBattlefieldReport(const pf::Table& settles, bool isSeatSettle) {
  struct Side {
    ArenaMemberDataPtr member;
    long long deltaGold = 0;
    bool broke = false;
  };
  std::vector<Side> winners;
  std::vector<Side> losers;
  for (const pf::Table& row : pf::TableReader::asList(settles)) {
    const auto uid = pf::TableReader::fieldAs<int>(row, "uid");
    auto member = uid ? getGroupPlayerInfoByUid(*uid) : nullptr;
    // Rows of players outside the arena's member list are left out, since a report needs their
    // sex, icon and group.
    if (!member) continue;
    // Broke means no gold left after the settlement; a row without a gold value reads as 0 and
    // counts as broke too.
    Side side{member, numberOf(row, "deltaGold"), numberOf(row, "gold") <= 0};
    // A player whose gold did not change joins neither side, so rows without a winner or without a
    // loser produce no report.
    if (side.deltaGold > 0) winners.push_back(side);
    if (side.deltaGold < 0) losers.push_back(side);
  }
  const auto textOf = [this](const ArenaMemberDataPtr& member) {
    return member->getGroupId() == myGroupId_ ? "队友" : "对手";
  };
  for (const Side& winner : winners) {
    for (const Side& loser : losers) {
      // During a round only a loser who went broke is worth a report; at the table's end the
      // smaller losses are reported as well.
      if (!isSeatSettle && !loser.broke) continue;
      pf::Table report = {{"winerUid", winner.member->getUid()},
                          {"winerSex", winner.member->getSex()},
                          {"winerIcon", winner.member->getIcon()},
                          {"winerText", textOf(winner.member)},
                          {"loserUid", loser.member->getUid()},
                          {"loserSex", loser.member->getSex()},
                          {"loserIcon", loser.member->getIcon()},
                          {"loserText", textOf(loser.member)},
                          {"winGold", winner.deltaGold},
                          {"isGroupPlayerWin", winner.member->getGroupId() == myGroupId_}};
      battlefieldReports_.push_back(report);
      // The copy follows the plain report directly, so the queue yields the win first and the
      // clearing second.
      if (isSeatSettle && loser.broke) {
        report["isClear"] = true;
        battlefieldReports_.push_back(report);
      }
    }
  }
  // One message is sent however many reports were added, and it carries none of them; readers take
  // them through getBattlefieldReport.
  if (!battlefieldReports_.empty()) sendMsg("new_battlefield_report");
}

std::optional<pf::Table> GameArenaManager::getBattlefieldReport() {
  if (battlefieldReports_.empty()) return std::nullopt;
  // The report is moved out before pop_front, which destroys the front element.
  pf::Table report = std::move(battlefieldReports_.front());
  battlefieldReports_.pop_front();
  return report;
}

}  // namespace mj
