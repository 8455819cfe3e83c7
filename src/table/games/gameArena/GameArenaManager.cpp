/*
 * Runs the client side of an arena match, in which several teams play at several tables at once. A
 * match push delivers members and groups; from these it builds a grid of tables by teams, turned
 * so that the own table is the first row and the own team the first column, and the team, seat and
 * statistics queries read that grid. Restoring rebuilds the round from the server's answer and
 * hands it to the seat driver, which stays the holder of the running round. Chat and presence
 * pushes are applied to that round or passed on. Handlers finish by sending a message to the
 * screens, also when the data was empty or the request failed.
 */
#include "table/games/gameArena/GameArenaManager.h"

#include <algorithm>
#include <string>

#include "services/ManagerRegistry.h"
#include "services/configs/EventConfig.h"
#include "services/configs/GameModeConfig.h"
#include "services/configs/IdConfig.h"
#include "services/models/arena/ArenaManager.h"
#include "services/models/arena/ArenaTeamData.h"
#include "services/models/chat/ChatData.h"
#include "services/models/st/STManager.h"
#include "services/models/user/UserManager.h"
#include "services/network/NetCode.h"
#include "services/network/PublishBase.h"
#include "services/network/RequestBase.h"
#include "services/network/request/arena/ArenaRequests.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/Log.h"
#include "services/utils/MsgManager.h"
#include "services/utils/VKData.h"
#include "services/utils/VKTime.h"
#include "table/TableScreenHost.h"
#include "table/ai/AiManager.h"
#include "table/network/publish/arena/ArenaPublishes.h"
#include "table/network/publish/seat/SeatPublishes.h"
#include "table/seat/SeatData.h"
#include "table/seat/SeatManager.h"
#include "table/seat/SeatPlayerData.h"
#include "table/seat/SeatRoundEnd.h"
#include "platform/base/TableReader.h"
#include "platform/engine/Director.h"

namespace mj {

namespace {

pf::Scheduler& scheduler() { return pf::Director::getInstance().getScheduler(); }

bool carries(const pf::Table& data) { return data.is_object() && !data.empty(); }

long long numberOf(const pf::Table& data, const char* key) { return pf::TableReader::fieldOr(data, key, 0LL); }

std::optional<int> uidOf(const pf::Table& data, const char* key) { return pf::TableReader::fieldAs<int>(data, key); }

pf::Table missingValue() { return nullptr; }


// The seat label of a column: its direction as the own team sees the table.
std::string labelOf(int column, bool self) {
  // Column 0 is the own team, so only there does it matter whether the member is the player
  // himself. The other columns are named by direction, and the default covers the last one.
  switch (column) {
    case 0: return self ? "我" : "本家";
    case 1: return "下家";
    case 2: return "对家";
    default: return "上家";
  }
}

long long dayCounter(const char* key) {
  // Looks the key up without creating it; a missing or non-numeric value counts as 0, so the first
  // increment stores 1.
  const pf::Table& data = VKData();
  const auto found = data.is_object() ? data.find(key) : data.end();
  return found != data.end() && found->is_number() ? found->get<long long>() : 0;
}

void addToDayCounter(const char* key) {
  VKData()[key] = dayCounter(key) + 1;
  saveVKDataLater();
}

// ---- the team record, as the arena's team model keeps it ----

ArenaManager& arena() { return *gMgr().getArenaManager(); }

}  // namespace

// Callbacks scheduled with this manager as target would otherwise run on a destroyed object.
GameArenaManager::~GameArenaManager() { scheduler().unscheduleAllForTarget(this); }

int GameArenaManager::ownUid() const { return pf::TableReader::fieldOr(VKData(), kUid, 0); }

// ---- mode hooks ----

void GameArenaManager::init() {
  GameManagerBase::init();
  // The arena fields start empty at each init, before any push is handled.
  clear();
  canSwitchOnlook_ = true;
  // The table clears its seat view when the player continues from a settlement screen.
  setIsNeedClearSeat(false);
}

void GameArenaManager::initPublishListener() {
  // Clearing first keeps a repeated call from stacking a second set of listeners, which would
  // handle each push twice.
  clearPublishListener();
  GameManagerBase::initPublishListener();
  // Turns a member function taking the plain table into a push callback. The callbacks hold a bare
  // this, so the listeners must not outlive the manager.
  auto passOn = [this](void (GameArenaManager::*handler)(const pf::Table&)) {
    return [this, handler](PublishBase& push) { (this->*handler)(push.getResponseTable()); };
  };
  auto& pushes = publisherArr_;
  pushes.push_back(std::make_shared<PublishArenaSeatChat>(passOn(&GameArenaManager::onPublishArenaSeatChat)));
  pushes.push_back(std::make_shared<PublishArenaOnlook>(passOn(&GameArenaManager::onPublishArenaOnlook)));
  pushes.push_back(std::make_shared<PublishArenaSettle>(passOn(&GameArenaManager::onPublishArenaSettle)));
  pushes.push_back(std::make_shared<PublishArenaSeatSettle>([this](PublishBase& push) {
    // The push comes as its settlement record; the session reads its rows as they came.
    const auto settle = push.getResponseModelAs<SeatArenaSettleDataPtr>();
    pf::Table data;
    if (settle && !settle->getSettles().empty()) {
      data = {{"settles", settle->getSettles()}, {"roomstatus", settle->getRoomstatus()}};
    }
    // Without settlement rows data stays null, yet the handler is still called, so it has to cope
    // with a null table as well as a null record.
    onPublishArenaSeatSettle(settle, data);
  }));
  pushes.push_back(
      std::make_shared<PublishArenaMatchGroupSucceed>(passOn(&GameArenaManager::onPublishArenaMatchGroupSucceed)));
  pushes.push_back(std::make_shared<PublishArenaExitOnlook>(passOn(&GameArenaManager::onPublishArenaExitOnlook)));
  pushes.push_back(std::make_shared<PublishSeatRealTimeSettle>(passOn(&GameArenaManager::onPublishSeatRealTimeSettle)));
  pushes.push_back(std::make_shared<PublishArenaOnline>(passOn(&GameArenaManager::onPublishArenaOnline)));
}

std::optional<int> GameArenaManager::getModeType() const { return kGameArenaMode; }

GameManagerBase::EntryResult GameArenaManager::enterRoomWithData(const RoomData* room, bool checkGold) {
  // The players of the arena table come with its round, not with the room.
  return enterGoldRoom(room, checkGold, std::nullopt);
}

bool GameArenaManager::startGame() {
  saveAsSelfSeatData_.reset();
  return true;
}

void GameArenaManager::restoreSeatData() { gMgr().getSeatManager()->requestRestore(ownUid()); }

void GameArenaManager::didExitScene(bool) {
  // The keepRoom argument is ignored. Leaving the scene during a running round forgets nothing, so
  // the player can come back to it; otherwise the base drops both the record and the round model.
  if (getSeatData() && getSeatData()->getIsPlaying()) return;
  GameManagerBase::didExitScene(false);
}

void GameArenaManager::initSeatData() { GameManagerBase::initSeatData(); }

void GameArenaManager::clearPlayer() {
  // A running round still needs its players, so they are emptied only outside of one. setPlayers
  // also drops the list built from them.
  if (getSeatData() && getSeatData()->getIsPlaying()) return;
  if (const auto& record = getGameRoomData()) record->setPlayers(pf::Table::array());
}

bool GameArenaManager::getIsWaitReady() const {
  const auto& record = getGameRoomData();
  // Counts the raw entries of the record, not the built player list: two or more mean waiting for
  // ready, one or none does not.
  return record && record->getPlayers().is_array() && record->getPlayers().size() > 1;
}

void GameArenaManager::clear() {
  groupIds_ = pf::Table::array();
  layout_.clear();
  arenaId_.reset();
  roomId_ = 0;
  roomBase_ = 0;
  myGroupId_ = 0;
  myGameId_ = 0;
  // Emptying the names matters beyond tidying up: setGroupSeatPlayerInfoArr gives out labels only
  // while this map is empty. The members, their starting points and matchGold_ are not touched
  // here; the match push sets them anew.
  fromNameArr_.clear();
  mySeatSettleNum_ = 0;
  situationSettleData_ = nullptr;
  playerSituationInfoArr_ = nullptr;
  settlePlayerTabDict_ = pf::Table::object();
  settledSeatIdArr_.clear();
  lastStandingsAllDone_ = false;
  isShowGroupInfo_ = false;
  battlefieldReports_.clear();
}

// ---- session ----

pf::Table GameArenaManager::getArenaGameInfo() const {
  // The arena id is null until a match has been taken, while the other ids read 0 in that state.
  return {{"arenaId", arenaId_ ? pf::Table(*arenaId_) : missingValue()},
          {"roomId", roomId_},
          {"roomBase", roomBase_},
          {"groupId", myGroupId_},
          {"gameId", myGameId_},
          {"matchGold", matchGold_}};
}

void GameArenaManager::setGroupPlayers(const pf::Table& players) {
  // Replaces the whole list, so member pointers in an older layout no longer belong to it;
  // takeArena therefore rebuilds the layout right afterwards.
  groupPlayers_.clear();
  for (const pf::Table& player : pf::TableReader::asList(players)) {
    if (auto member = ArenaMemberData::create(player)) groupPlayers_.push_back(member);
  }
}

ArenaMemberDataPtr GameArenaManager::getGroupPlayerInfoByUid(int uid) const {
  for (const auto& member : groupPlayers_) {
    if (member->getUid() == uid) return member;
  }
  return nullptr;
}

// Builds the grid from the group lists: a group's index is its team column, and a uid's position
// inside the group is its table row. If the own uid is the third of the second group, the player
// has position 2 and team 1, so he gets seat id 3; columns 0 and 1 are swapped in every row, and
// row 2 moves to the front, followed by rows 0, 1 and the rest. setGroupPlayers must have run
// before, because uids are resolved through its members.
void GameArenaManager::setGroupSeatPlayerInfoArr(const pf::Table& groups) {
  const int self = ownUid();
  Layout rows(kTableCount, Row(kTeamCount));
  std::optional<int> ownTable;
  int ownTeam = 0;
  int team = 0;
  for (const pf::Table& group : pf::TableReader::asList(groups)) {
    // Surplus groups, and below surplus uids, are ignored; writing them would run past the fixed
    // size of the grid.
    if (team >= kTeamCount) break;
    const long long groupId = numberOf(group, "groupId");
    int position = 0;
    for (const pf::Table& uid : pf::TableReader::listField(group, "uids")) {
      if (position >= kTableCount) break;
      const int id = uid.is_number() ? uid.get<int>() : 0;
      if (auto member = getGroupPlayerInfoByUid(id)) {
        member->setSeatId(position + 1);
        member->setGroupId(static_cast<int>(groupId));
        rows[position][team] = member;
        if (id == self) {
          ownTable = position;
          ownTeam = team;
          myGroupId_ = groupId;
          myGameId_ = member->getGameId();
        }
      }
      // Advances for an unknown uid too, leaving a null cell, so the members after it keep their
      // own table.
      ++position;
    }
    ++team;
  }
  // The old layout goes even when the own uid is not found, so readers see an empty layout rather
  // than that of an earlier match.
  layout_.clear();
  if (!ownTable) return;  // the player is not among the members
  if (ownTeam > 0) {
    // The swap has to cover every row, not just the own one, because getMyGroupPlayerDataArr takes
    // column 0 of each table as the own team.
    for (auto& row : rows) std::swap(row[0], row[ownTeam]);
  }
  layout_.push_back(rows[*ownTable]);
  for (int table = 0; table < kTableCount; ++table) {
    if (table != *ownTable) layout_.push_back(rows[table]);
  }
  if (!fromNameArr_.empty()) return;  // labelled once per arena
  for (const auto& row : layout_) {
    for (int column = 0; column < kTeamCount; ++column) {
      if (!row[column]) continue;
      const std::string label = labelOf(column, row[column]->getUid() == self);
      fromNameArr_[row[column]->getUid()] = label;
      row[column]->setFromName(label);
    }
  }
}

ArenaMemberDataArr GameArenaManager::getMyGroupPlayerDataArr() const {
  ArenaMemberDataArr team;
  for (const auto& row : layout_) {
    // The own table is the first row, so the player himself comes first and his teammates follow
    // in table order. Empty cells are skipped, which means an index here is not a table number.
    if (row[0]) team.push_back(row[0]);
  }
  return team;
}

pf::Table GameArenaManager::getMySeatPlayers() const {
  // Null means that there is no layout yet; with a layout the result is an array, possibly shorter
  // than the row because empty seats are left out.
  if (layout_.empty()) return pf::Table();
  pf::Table players = pf::Table::array();
  for (const auto& member : layout_.front()) {
    if (!member) continue;
    pf::Table player = member->toTable();
    player["uid"] = member->getUid();
    player["isRobot"] = member->getIsRobot();
    players.push_back(player);
  }
  return players;
}

bool GameArenaManager::isMySeatPlayerByUid(int uid) const {
  if (layout_.empty()) return false;
  const Row& row = layout_.front();
  return std::any_of(row.begin(), row.end(), [uid](const auto& m) { return m && m->getUid() == uid; });
}

std::optional<std::vector<int>> GameArenaManager::getSelfGroupMemberUids() const {
  const int self = ownUid();
  // Searches the raw groups rather than the grid, so teammates without a member record are
  // included and the order is the server's. None means the player is in no group.
  for (const pf::Table& group : groupIds_) {
    std::vector<int> uids;
    for (const pf::Table& uid : pf::TableReader::listField(group, "uids")) {
      if (uid.is_number()) uids.push_back(uid.get<int>());
    }
    if (std::find(uids.begin(), uids.end(), self) != uids.end()) return uids;
  }
  return std::nullopt;
}

std::optional<long long> GameArenaManager::getMatchArenaPoint(int uid) const {
  const auto found = matchArenaPoints_.find(uid);
  if (found == matchArenaPoints_.end()) return std::nullopt;
  // takeArena stores these with emplace, which does not overwrite: a member first named with 120
  // points still reads 120 after a later message says 150.
  return found->second;
}

// ---- match success ----

void GameArenaManager::takeArena(const pf::Table& message) {
  // The members have to be in place before the groups are laid out, since the layout finds each
  // uid among them. Numeric fields missing from the message read as 0.
  setGroupPlayers(pf::TableReader::field(message, "players"));
  // The points a member brought in are those the arena first named for him.
  for (const auto& member : groupPlayers_) matchArenaPoints_.emplace(member->getUid(), member->getArenaPoint());
  groupIds_ = pf::TableReader::listField(message, "groups");
  setGroupSeatPlayerInfoArr(groupIds_);
  arenaId_ = numberOf(message, "id");
  roomId_ = static_cast<int>(numberOf(message, "roomId"));
  roomBase_ = numberOf(message, "base");
  matchGold_ = numberOf(message, "matchGold");
}

void GameArenaManager::onPublishArenaMatchGroupSucceed(const pf::Table& data) {
  if (carries(data)) {
    clearOnlookInfo();
    // Must come before takeArena: its emplace would otherwise keep the points of the previous
    // match for anyone who plays again.
    matchArenaPoints_.clear();
    takeArena(data);
    // Uses the room id that takeArena has just set.
    countMatchInRoom(roomId_);
    // The team record's match time is zeroed by the status change; the statistics want it before.
    const auto team = arena().getArenaTeamData();
    const long long matchStart = team ? team->getMatchTime() : 0;
    const int teamSize = team ? static_cast<int>(team->getMembersData().size()) : 0;
    const bool hadTeam = team != nullptr;
    arena().changeTeamStatus(kArenaing);
    // A start of -1 stands for having had no team record, and the statistics then report 0 seconds
    // of matching.
    sendMatchStatistics(hadTeam ? matchStart : -1, teamSize);
  }
  sendMsg("onPublishArenaMatchGroupSucceed", pf::Table{{"data", data}});
}

void GameArenaManager::countMatchInRoom(int roomId) {
  pf::Table& rooms = VKData()[kArenaRoomEnterInfoDict];
  if (!rooms.is_object()) rooms = pf::Table::object();
  const std::string key = std::to_string(roomId);
  // Checks for the key before reading, so a room not seen before starts at 0 and is stored with
  // count 1. The key is text because JSON objects take only string keys.
  const long long count = rooms.contains(key) ? numberOf(rooms[key], "count") : 0;
  rooms[key] = {{"roomId", roomId}, {"count", count + 1}};
  saveVKDataLater();
}

// Reports the match result for the own team, then the totals per team and per table, and last the
// day's counters. It reads the layout and the groups, so takeArena must have run.
void GameArenaManager::sendMatchStatistics(long long matchStart, int teamSize) {
  STManager* st = gVKSTMgr();
  if (st) {
    const long long seconds = matchStart >= 0 ? VKTime::GetCurrentTime() - matchStart : 0;
    pf::Table own = pf::Table::object();
    for (const auto& member : getMyGroupPlayerDataArr()) {
      own[std::to_string(member->getUid())] = {
          {"isHuman", !member->getIsRobot()}, {"gold", member->getGold()}, {"arenaPoint", member->getArenaPoint()}};
    }
    const auto selected = arena().getSelectedRoomId();
    st->stArenaMatchResult(selected ? pf::Table(*selected) : pf::Table(), teamSize, "匹配成功", seconds, own);

    pf::Table teams = pf::Table::object();
    for (const pf::Table& group : groupIds_) {
      long long humans = 0, gold = 0, points = 0;
      for (const pf::Table& uid : pf::TableReader::listField(group, "uids")) {
        const auto member = uid.is_number() ? getGroupPlayerInfoByUid(uid.get<int>()) : nullptr;
        // Uids without a member record add nothing. Robots count towards the gold and points but
        // not towards the humans: two humans and two robots give humans 2 with the gold of all
        // four.
        if (!member) continue;
        humans += member->getIsRobot() ? 0 : 1;
        gold += member->getGold();
        points += member->getArenaPoint();
      }
      teams[std::to_string(numberOf(group, "groupId"))] = {{"humans", humans}, {"gold", gold}, {"arenaPoint", points}};
    }
    pf::Table tables = pf::Table::object();
    for (const auto& row : layout_) {
      long long humans = 0;
      long long gameId = 0;
      pf::Table golds = pf::Table::array();
      for (const auto& member : row) {
        // An empty seat adds a null, so the index in golds still equals the team column.
        golds.push_back(member ? pf::Table(member->getGold()) : pf::Table());
        if (!member) continue;
        humans += member->getIsRobot() ? 0 : 1;
        // The table is keyed by the first positive game id found in its row; a row without one
        // goes under "0".
        if (gameId <= 0 && member->getGameId() > 0) gameId = member->getGameId();
      }
      tables[std::to_string(gameId)] = {{"humans", humans}, {"golds", golds}};
    }
    st->stArenaSeatInfo(teams, tables);
    st->stArenaSeatStart(dayCounter("aDayArenaNum"), dayCounter("aDayArenaWinNum"));
  }
  // Raised after the report and outside the check for the statistics manager. After two matches
  // today the report says 2, the store then holds 3, and the count goes on even when nothing can
  // be reported.
  addToDayCounter("aDayArenaNum");
}

// ---- restore, errors, chat, presence ----

SendResult GameArenaManager::requestArenaSeatRestore(std::optional<int> uid) {
  // Only one restore runs at a time; a call in between reports success with a notice and sends
  // nothing, as the pending answer will serve it too.
  if (restoring_) return {true, "正在恢复牌局"};
  restoring_ = true;
  SendResult sent = send<RequestArenaSeatRestore>({{"uid", uid.value_or(ownUid())}},
                                                  &GameArenaManager::responseArenaSeatRestore);
  // A request that was not sent gets no answer to lower the flag, and every later restore would be
  // turned away.
  if (!sent) restoring_ = false;
  return sent;
}

namespace {

// The watched player first, the cyclic order kept.
void rotateToFirst(pf::Table& seat, int uid) {
  pf::Table& players = seat["players"];
  if (!players.is_array()) return;
  std::size_t at = 0;
  while (at < players.size() && pf::TableReader::fieldAs<int>(players[at], "uid") != uid) ++at;
  // Nothing to do when the uid is absent or already first. For players 10, 20, 30, 40 and uid 30,
  // at is 2 and the order becomes 30, 40, 10, 20.
  if (at == 0 || at == players.size()) return;
  for (const char* key : {"players", "playerCards"}) {
    pf::Table& list = seat[key];
    // The cards must turn by the same step as the players to stay with their owners, so a list of
    // another length is left as it is.
    if (!list.is_array() || list.size() != players.size()) continue;
    pf::Table turned = pf::Table::array();
    for (std::size_t i = 0; i < list.size(); ++i) turned.push_back(list[(at + i) % list.size()]);
    list = std::move(turned);
  }
}

}  // namespace

void GameArenaManager::responseArenaSeatRestore(RequestBase& answer, const pf::Table&) {
  // Lowered before anything else, so that a listener of the messages below can ask for a new
  // restore.
  restoring_ = false;
  const pf::Table data = answer.getResponseTable();
  bool refused = false;
  if (answer.getCode() == NetCode::OK) {
    std::shared_ptr<SeatData> round;
    const pf::Table& seat = pf::TableReader::field(data, "seat");
    const pf::Table& room = pf::TableReader::field(seat, "room");
    if (pf::TableReader::fieldAs<int>(room, "room")) {
      // Works on a copy, as the watcher's view may reorder the seats while the answer itself is
      // passed on below as it came.
      pf::Table table = seat;
      if (beOnlookUid_) rotateToFirst(table, *beOnlookUid_);
      if (const SeatVariant* variant = SeatManager::getSeatDataClassWithSeatRoom(room)) {
        table["needDeal"] = false;
        round = variant->create(table);
      }
    }
    // A table that cannot be played is not taken: the screen leaves it.
    refused = round && !SeatManager::playableTable(round, "the arena table given back");
    if (refused) round = nullptr;
    // Also called with a null round, so the seat driver hears that there is nothing to resume.
    gMgr().getSeatManager()->startRestoreSeatData(round);
    if (round) requestArenaSituation();
    AiManager::getInstance().startGameAi();
  } else {
    handleError(answer.getCode());
  }
  sendMsg("responseArenaSeatRestore", answerPayload(answer.getCode(), data));
  // The table screens reload on the restore answer of any path.
  const auto& round = gMgr().getSeatManager()->getSeatData();
  // Judged by what the seat driver now holds, not by the local round above, so the screens get the
  // round that is really in place.
  const bool restored = answer.getCode() == NetCode::OK && round;
  pf::Table payload = {{"code", answer.getCode()}, {"data", restored ? round->toTable() : pf::Table()}};
  if (refused) payload["refused"] = true;
  sendMsg(EVENT_RESPONSE_RESTORE, BusPayload(std::move(payload), restored ? round : nullptr));
}

void GameArenaManager::handleError(int code) {
  namespace Seat = NetCode::SEAT;
  // The codes fall into three groups. A disagreement about the seat's state fetches the round
  // again, not being seated forgets it, and a gold problem refreshes the user's data. Any other
  // code is only recorded and announced, as the first three groups are too.
  switch (code) {
    case Seat::ALREADY_ENTER:
    case Seat::SEAT_START:
    case Seat::SEAT_NOT_START: gMgr().getSeatManager()->requestRestore(ownUid()); break;
    case Seat::NOT_ENTER: initSeatData(); break;
    case Seat::LACK_OF_GOLD:
    case Seat::TOO_MUCH_GOLD:
    case Seat::GOLD_MISMATCHING: gMgr().getUserManager()->requestUserInfo(ownUid()); break;
    default: break;
  }
  lastErrorCode_ = code;
  sendMsg(EVENT_SEAT_ERROR, pf::Table{{"code", code}, {"data", pf::Table::object()}});
}

std::optional<bool> GameArenaManager::requestChat(int uid, const pf::Table& chatData) {
  std::string content;
  try {
    // The record travels as JSON text inside the message, and onPublishArenaSeatChat decodes it
    // again on the receiving side.
    content = chatData.dump();
  } catch (const std::exception&) {
    return std::nullopt;  // a record that cannot be written as JSON is not sent
  }
  const pf::Table message = {{"uid", uid}, {"content", content}};
  const auto& round = gMgr().getSeatManager()->getSeatData();
  if (round && pf::TableReader::fieldOr(chatData, "type", -1) == kChat && !round->getRoom().is_null()) {
    if (STManager* st = gVKSTMgr()) {
      st->stArenaTeamMessage(pf::TableReader::field(round->getRoom(), "room"), pf::TableReader::field(chatData, "content"));
    }
  }
  // Sending is spared when no human could read it: no round, a weak one, or no onlookers while the
  // player sits alone or with three robots. With four seats and three robots the chat stays local,
  // but a single onlooker makes it go out.
  const bool nobodyHears = !round || round->getIsWeakGame() ||
                           (onlookers_.empty() && (round->getPlayerDataArr().size() <= 1 || round->getRobotPlayerCount() >= 3));
  if (nobodyHears) {
    // Shown here as if the server had pushed it.
    sendMsg(ON_ARENA_SEAT_CHAT, pf::Table{{"data", message}});
    return true;
  }
  return send<RequestArenaSeatChat>(message, &GameArenaManager::responseArenaSeatChat).ok;
}

void GameArenaManager::responseArenaSeatChat(RequestBase& answer, const pf::Table&) {
  if (answer.getCode() != NetCode::OK) print_manager("GameArenaManager: seat chat failed %d", answer.getCode());
  sendMsg("responseArenaSeatChat", answerPayload(answer.getCode(), answer.getResponseTable()));
}

void GameArenaManager::onPublishArenaSeatChat(const pf::Table& data) {
  // Chat from the network is data: a record only when it decodes.
  std::shared_ptr<ChatData> chat;
  const pf::Table& content = pf::TableReader::field(data, "content");
  if (content.is_string()) chat = ChatData::decodeText(content.get<std::string>());
  pf::Table payload = {{"uid", pf::TableReader::field(data, "uid")}};
  // Text that does not decode is still announced, with a null chatData, so listeners must check
  // for it.
  payload["chatData"] = chat ? chat->totable() : pf::Table();
  sendMsg("onPublishArenaSeatChat", payload);
}

void GameArenaManager::onPublishArenaOnline(const pf::Table& data) {
  const auto uid = uidOf(data, "uid");
  const auto& round = gMgr().getSeatManager()->getSeatData();
  if (uid && round) {
    if (const auto player = round->getPlayerDataWithUid(*uid)) {
      // A push without the online field marks the player offline. A uid that is not in the round
      // changes nothing, but the message goes out regardless.
      player->setOnline(pf::TableReader::fieldOr(data, "online", false));
    }
  }
  sendMsg("onPublishArenaOnline", pf::Table{{"data", data}});
}

}  // namespace mj
