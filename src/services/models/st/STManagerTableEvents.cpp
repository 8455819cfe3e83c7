// The events of tables, rooms and the arena, and the player counters kept on settlements.
#include <set>

#include "services/configs/GameModeConfig.h"
#include "services/configs/IdConfig.h"
#include "services/configs/VKEventKeyConfig.h"
#include "services/models/st/STContext.h"
#include "services/models/st/STLabel.h"
#include "services/models/st/STManager.h"
#include "services/utils/GameState.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/TextFunctions.h"
#include "services/utils/VKData.h"

namespace mj {

namespace {

constexpr int kDirections[] = {kBottomIndex, kRightIndex, kTopIndex, kLeftIndex};

// A member of a plain table, null when the table or the member is missing.
pf::Table member(const pf::Table& table, const char* key) {
  if (!table.is_object()) return nullptr;
  auto it = table.find(key);
  return it == table.end() ? pf::Table() : *it;
}

pf::Table orDefault(const pf::Table& value, const pf::Table& fallback) { return value.is_null() ? fallback : value; }

pf::Table entryAt(const pf::Table& list, int index) {
  return list.is_array() && index < static_cast<int>(list.size()) ? list[index] : pf::Table();
}

std::string network() { return getSTContext().getNetworkName(); }

pf::Table currentRoomId() { return getSTContext().getCurrentRoomId(); }

pf::Table netQuality() {
  auto status = getSTContext().getNetDelayStatus();
  return status ? pf::Table(*status) : pf::Table();
}

// The first `count` entries of a map as rows that start with the entry's key; "nil" fields where
// the map has fewer entries.
void addKeyedRows(STLabel& label, const pf::Table& map, std::size_t count,
                  const std::function<std::vector<pf::Table>(const std::string&, const pf::Table&)>& row) {
  std::size_t filled = 0;
  if (map.is_object()) {
    for (auto it = map.begin(); it != map.end() && filled < count; ++it, ++filled) label.row(row(it.key(), it.value()));
  }
  for (; filled < count; ++filled) label.add(nullptr);
}

// Players 2 to 4 of an arena table list, each "uid$isHuman".
void addArenaPlayers(STLabel& label, const pf::Table& players) {
  for (int i = 1; i <= 3; ++i) {
    const pf::Table player = entryAt(players, i);
    if (player.is_null()) {
      label.add(nullptr);
      continue;
    }
    const pf::Table robot = member(player, "isRobot");
    const pf::Table human = robot.is_boolean() ? pf::Table(!robot.get<bool>()) : pf::Table();
    label.composed(STLabel::field(member(player, "uid")) + "$" + STLabel::field(human));
  }
}

// Red-envelope entries "uid$gold" joined by ",".
std::string envelopeList(const pf::Table& list) {
  std::string out;
  if (!list.is_array()) return out;
  for (const auto& entry : list) {
    if (!out.empty()) out += ",";
    out += STLabel::field(member(entry, "uid")) + "$" + STLabel::field(member(entry, "redEnvelopeGold"));
  }
  return out;
}

// Arena id, room id and room base of the table being watched.
std::string onlookLabel() {
  const pf::Table info = getSTContext().getArenaGameInfo();
  return STLabel().add(member(info, "arenaId")).add(member(info, "roomId")).add(member(info, "roomBase")).str();
}

}  // namespace

// ---- counters ----

namespace {

// The five room counters, each as (single-play key, key of the other modes followed by the uid).
enum RoomCounter { kUpRoomCount, kDownRoomCount, kDownRoomCurrentCount, kBrokeCount, kBrokeCurrentCount };
constexpr std::pair<const char*, const char*> kRoomCounterKeys[] = {
    {kSingleUproomCurrentRoom, kUproomCurrentRoom}, {kSingleDownroom, kDownroom},
    {kSingleDownroomCurrentRoom, kDownroomCurrentRoom}, {kSingleBroke, kBroke},
    {kSingleBrokeCurrentRoom, kBrokeCurrentRoom}};

bool isSingleRoom(const pf::Table& roomData) { return member(roomData, "isSingle") == true; }

std::int64_t counterValue(const std::string& key) {
  const pf::Table& value = VKData().value(key, pf::Table(0));
  return value.is_number() ? value.get<std::int64_t>() : 0;
}

}  // namespace

std::string STManager::counterKey(const char* key, bool single) const {
  if (single) return key;
  return std::string(key) + valueText(VKData().value(kUid, pf::Table(0)));
}

void STManager::changeCounters(const pf::Table& roomData, std::initializer_list<int> counters, bool raise) {
  const bool single = isSingleRoom(roomData);
  for (int counter : counters) {
    const auto& [singleKey, otherKey] = kRoomCounterKeys[counter];
    const std::string key = counterKey(single ? singleKey : otherKey, single);
    VKData()[key] = raise ? counterValue(key) + 1 : 0;
  }
  saveVKDataLater();
}

void STManager::stStartGame(const pf::Table& roomData) {
  changeCounters(roomData, {kUpRoomCount, kDownRoomCount, kDownRoomCurrentCount, kBrokeCount, kBrokeCurrentCount}, true);
}

void STManager::stUpRoom(const pf::Table& roomData) {
  changeCounters(roomData, {kUpRoomCount, kDownRoomCurrentCount, kBrokeCurrentCount}, false);
}

void STManager::stDownRoom(const pf::Table& roomData) {
  changeCounters(roomData, {kUpRoomCount, kDownRoomCount, kDownRoomCurrentCount, kBrokeCurrentCount}, false);
}

void STManager::stBroke(const pf::Table& roomData) {
  changeCounters(roomData, {kUpRoomCount, kDownRoomCount, kDownRoomCurrentCount, kBrokeCount, kBrokeCurrentCount}, false);
}

void STManager::stSeatSettle(const pf::Table& settleRecord, const pf::Table& round) {
  const pf::Table settles = member(settleRecord, "settles");
  const pf::Table room = member(round, "room");
  if (!settles.is_array() || round.is_null() || !room.is_object()) return;
  if (member(room, "modeType") == kGamePrivateMode) return;
  // The last row of the own uid counts; without one the round counts as a draw of nothing.
  pf::Table own;
  for (const auto& row : settles) {
    if (member(row, "uid") == member(round, "selfUid")) own = row;
  }
  auto number = [&own](const char* key) {
    const pf::Table value = member(own, key);
    return value.is_number() ? value.get<std::int64_t>() : 0;
  };
  const std::int64_t gold = number("gold");
  const std::int64_t deltaGold = number("deltaGold");
  const int winStatus = static_cast<int>(number("winStatus"));
  const bool single = isSingleRoom(room);
  const std::string winsKey = counterKey(single ? kSingleWins : kWins, single);
  const std::string losesKey = counterKey(single ? kSingleLoses : kLoses, single);
  VKData()[winsKey] = winStatus == kWinStatus ? counterValue(winsKey) + 1 : 0;
  VKData()[losesKey] = winStatus == kLoseStatus ? counterValue(losesKey) + 1 : 0;
  // A watched table has no row of the player: it is no game of the player's luck line.
  if (!own.is_null()) getSTContext().didSettle(winStatus, gold - deltaGold, deltaGold, room);
  saveVKDataLater();
}

// ---- tables and rooms ----

std::string STManager::privateInfo(const pf::Table& round) const {
  if (member(member(round, "room"), "modeType") != kGamePrivateMode) return "";
  return STLabel().row({privateRoomuid_, privateGameId_, privateRoundId_}).str();
}

void STManager::stLESeatStart(const pf::Table& round) {
  if (round.is_null()) return;
  STLabel label;
  label.add(orDefault(member(round, "gameId"), 0)).add(orDefault(member(member(round, "room"), "roomId"), 0));
  const pf::Table seats = member(round, "seats");
  for (int direction : kDirections) {
    const pf::Table seat = entryAt(seats, direction);
    if (seat.is_null()) {
      label.add("");
      continue;
    }
    const pf::Table robot = member(seat, "robot");
    label.row({member(seat, "uid"), robot.is_boolean() ? pf::Table(!robot.get<bool>()) : pf::Table(true),
               member(seat, "level"), member(seat, "dealId")});
  }
  label.add(getSTContext().getK()).composed(privateInfo(round));
  addEvent(kLESeatStart, label.str());
  startGameId_ = member(round, "gameId");
}

void STManager::stLESeatLocalSettle(const pf::Table& round) {
  const pf::Table settle = member(round, "localSettle");
  if (round.is_null() || settle.is_null()) return;
  STLabel label;
  label.add(member(round, "gameId")).add(member(member(round, "room"), "roomId"));
  const pf::Table rows = member(settle, "rows");
  const pf::Table seats = member(round, "seats");
  for (int direction : kDirections) {
    const pf::Table row = entryAt(rows, direction);
    if (row.is_null()) {
      label.add("");
      continue;
    }
    const pf::Table seat = entryAt(seats, direction);
    // The pattern ids are joined by "$" inside the row.
    label.composed(STLabel::rowText({member(row, "uid"), member(row, "winStatus"), member(row, "allPoint"),
                                     member(row, "doubleCount"), member(row, "taskTimes"), member(seat, "isXiaJiao"),
                                     member(row, "deltaGold"), member(row, "beClear")}) +
                   "," + STLabel::joinedText(member(row, "points"), "$") + "," + STLabel::field(member(seat, "aiLevel")));
  }
  label.composed(privateInfo(round));
  addEvent(kLESeatLocalSettle, label.str());
}

void STManager::stLESeatRealSettle(const pf::Table& round, const pf::Table& settlement) {
  if (round.is_null() || settlement.is_null()) return;
  STLabel label;
  label.add(member(round, "gameId"))
      .add(member(member(round, "room"), "roomId"))
      .add(orDefault(member(settlement, "action"), 0))
      .add(orDefault(member(settlement, "allPoint"), 0))
      .joined(member(settlement, "points"), "$");
  const pf::Table seats = member(round, "seats");
  const pf::Table rows = member(settlement, "rows");
  for (int direction : kDirections) {
    const pf::Table seat = entryAt(seats, direction);
    const pf::Table row = seat.is_null() ? pf::Table() : member(rows, valueText(member(seat, "uid")).c_str());
    if (row.is_null()) {
      label.add("");
      continue;
    }
    label.row({member(seat, "uid"), member(row, "status"), member(row, "deltaGold"), member(seat, "gold")});
  }
  label.composed(privateInfo(round));
  addEvent(kLESeatRealSettle, label.str());
}

void STManager::stLESeatRestore(const pf::Table& gameIdOrKind, const pf::Table& room) {
  addEvent(kLESeatRestore, STLabel().add(orDefault(gameIdOrKind, startGameId_)).add(room).add(netQuality()).str());
}

void STManager::stLESeatSettleShareClicked(const pf::Table& gameId) {
  addEvent(kLESeatSettleShareClicked, STLabel().add(orDefault(gameId, startGameId_)).str());
}

void STManager::stLESeatSettlePlayerClicked(const pf::Table& uid, const pf::Table& deltaGold, const pf::Table& gameId) {
  addEvent(kLESeatSettlePlayerClicked, STLabel().add(orDefault(gameId, startGameId_)).add(uid).add(deltaGold).str());
}

void STManager::stLESeatAutoClicked(const pf::Table& roomId) {
  addEvent(kLESeatAutoClicked, STLabel().add(network()).add(orDefault(roomId, currentRoomId())).str());
}

void STManager::stLESeatBeAuto(const pf::Table& roomId) {
  addEvent(kLESeatBeAuto, STLabel().add(network()).add(orDefault(roomId, currentRoomId())).str());
}

void STManager::stLESeatCancelAutoClicked(const pf::Table& roomId) {
  addEvent(kLESeatCancelAutoClicked, STLabel().add(network()).add(orDefault(roomId, currentRoomId())).str());
}

void STManager::stLESeatForceExitMenuClicked(const pf::Table& button, const pf::Table& roomId,
                                             const pf::Table& todayGames) {
  addEvent(kLESeatForceExitMenuClicked, STLabel()
                                            .add(network())
                                            .add(orDefault(roomId, currentRoomId()))
                                            .add(button)
                                            .add(orDefault(todayGames, getSTContext().getTodayGameCount()))
                                            .str());
}

void STManager::stLESeatRestoreMenuClicked(const pf::Table& button, const pf::Table& roomId) {
  addEvent(kLESeatRestoreMenuClicked,
           STLabel().add(network()).add(orDefault(roomId, currentRoomId())).add(button).str());
}

void STManager::stLEGameRuleClicked(const pf::Table& roomId) { addEvent(kLEGameRuleClicked, STLabel().add(roomId).str()); }

void STManager::stLERoomStartClicked(const pf::Table& hallId) { addEvent(kLERoomStartClicked, STLabel().add(hallId).str()); }

void STManager::stLERoomRoomClicked(const pf::Table& roomId) { addEvent(kLERoomRoomClicked, STLabel().add(roomId).str()); }

void STManager::stLERoomHallClicked(const pf::Table& hallId) { addEvent(kLERoomHallClicked, STLabel().add(hallId).str()); }

void STManager::stLEHomeShowHallId(const pf::Table& hallId) {
  addEvent(kLEHomeShowHallId, STLabel().add(hallId).add(getSTContext().getIsLogin()).str());
}

void STManager::stLEAiMode1(const pf::Table& parameter, const pf::Table& group) {
  addEvent(kLEAiMode1, STLabel().add(parameter).add(group).add(getSTContext().getIsLogin()).str());
}

// ---- arena ----

std::string STManager::arenaInfo(bool withGameId) const {
  const pf::Table info = getSTContext().getArenaGameInfo();
  STLabel label;
  label.add(member(info, "arenaId")).add(member(info, "roomId")).add(member(info, "roomBase")).add(member(info, "groupId"));
  if (withGameId) label.add(member(info, "gameId"));
  return label.str();
}

void STManager::stArenaTeamMessage(const pf::Table& roomId, const pf::Table&) {
  const pf::Table room = orDefault(roomId, member(getSTContext().getArenaGameInfo(), "roomId"));
  addEvent(kLEArenaTeamMessage, STLabel().add(getSTContext().getSceneName()).add(room).str());
}

void STManager::stArenaHomeBtnClicked(const pf::Table& arenaPoints, const pf::Table& button) {
  addEvent(kLEArenaHomeBtnClicked, STLabel().add(arenaPoints).add(button).str());
}

void STManager::stArenaTeamInvite(const pf::Table& count, const pf::Table& uid) {
  addEvent(kLEArenaTeamInvite, STLabel().add(count).add(uid).str());
}

void STManager::stArenaTeamInviteResult(const pf::Table& roomId, const pf::Table& teamSize, const pf::Table& result) {
  addEvent(kLEArenaTeamInviteResult, STLabel().add(roomId).add(teamSize).add(result).str());
}

void STManager::stArenaMatchResult(const pf::Table& roomId, const pf::Table& teamSize, const pf::Table& result,
                                   const pf::Table& seconds, const pf::Table& players) {
  STLabel label;
  label.add(roomId).add(teamSize).add(result).add(seconds);
  addKeyedRows(label, players, 3, [](const std::string& uid, const pf::Table& p) {
    return std::vector<pf::Table>{uid, member(p, "isHuman"), member(p, "gold"), member(p, "arenaPoint")};
  });
  addEvent(kLEArenaMatchResult, label.str());
}

void STManager::stArenaMatchTime(const pf::Table& roomId, const pf::Table& seconds) {
  addEvent(kLEArenaMatchTime, STLabel().add(roomId).add(seconds).str());
}

void STManager::stArenaSeatInfo(const pf::Table& teams, const pf::Table& tables) {
  STLabel label;
  label.composed(arenaInfo(false));
  addKeyedRows(label, teams, 4, [](const std::string& groupId, const pf::Table& t) {
    return std::vector<pf::Table>{groupId, member(t, "humans"), member(t, "gold"), member(t, "arenaPoint")};
  });
  addKeyedRows(label, tables, 3, [](const std::string& gameId, const pf::Table& t) {
    const pf::Table golds = member(t, "golds");
    return std::vector<pf::Table>{gameId, member(t, "humans"), entryAt(golds, 0), entryAt(golds, 1), entryAt(golds, 2),
                                  entryAt(golds, 3)};
  });
  addEvent(kLEArenaSeatInfo, label.str());
}

void STManager::stArenaSeatStart(const pf::Table& gamesToday, const pf::Table& winsToday) {
  addEvent(kLEArenaSeatStart, STLabel().composed(arenaInfo(true)).add(gamesToday).add(winsToday).str());
}

void STManager::stArenaSeatRealTimeSettle(const pf::Table& players, const pf::Table& settlement,
                                          const pf::Table& deltaGold, const pf::Table& gold) {
  STLabel label;
  label.composed(arenaInfo(true));
  addArenaPlayers(label, players);
  const pf::Table points = member(settlement, "points");
  label.add(member(settlement, "action")).add(member(settlement, "uid"));
  if (points.is_array() && !points.empty()) {
    label.joined(points, ",");
  } else {
    label.add(nullptr);
  }
  label.add(member(settlement, "allPoint")).add(deltaGold).add(gold);
  addEvent(kLEArenaSeatRealTimeSettle, label.str());
}

void STManager::stArenaSeatSettle(const pf::Table& players, const pf::Table& gamesToday, const pf::Table& winsToday,
                                  const pf::Table& summary, const pf::Table& handState) {
  STLabel label;
  label.composed(arenaInfo(true));
  addArenaPlayers(label, players);
  label.add(gamesToday)
      .add(winsToday)
      .add(member(summary, "seatSettleNum"))
      .add(member(summary, "deltaGold"))
      .add(member(summary, "gold"))
      .add(member(summary, "myWinStatus"))
      .joined(member(summary, "winUids"), ",");
  // Each winner's non-empty point list, joined by ","; "$" after every list but the last.
  std::string winPoints;
  const pf::Table lists = member(summary, "winerPoints");
  if (lists.is_array()) {
    for (std::size_t i = 0; i < lists.size(); ++i) {
      if (!lists[i].is_array() || lists[i].empty()) continue;
      winPoints += STLabel::joinedText(lists[i], ",");
      if (i + 1 < lists.size()) winPoints += "$";
    }
  }
  label.composed(winPoints).joined(member(summary, "beClearUids"), ",").add(handState);
  addEvent(kLEArenaSeatSettle, label.str());
}

void STManager::stArenaSettle(const pf::Table& list, const pf::Table& groups) {
  std::vector<std::string> groupIds;
  std::set<std::string> seen;
  if (list.is_array()) {
    for (const auto& entry : list) {
      // The arena table names an entry's group by its game.
      const std::string id = STLabel::field(orDefault(member(entry, "groupId"), member(entry, "gameId")));
      if (seen.insert(id).second) groupIds.push_back(id);
    }
  }
  std::string distinct;
  for (const auto& id : groupIds) distinct += (distinct.empty() ? "" : ",") + id;
  STLabel label;
  label.composed(arenaInfo(false)).composed(distinct).composed(envelopeList(list));
  addKeyedRows(label, groups, 4, [](const std::string& key, const pf::Table& g) {
    return std::vector<pf::Table>{key, member(g, "humans"), member(g, "deltaGold"), member(g, "gold"),
                                  member(g, "arenaPointGain"), member(g, "arenaPoint")};
  });
  addEvent(kLEArenaSettle, label.str());
}

void STManager::stArenaReceiveBonus(const pf::Table& list, const pf::Table& selfUid) {
  bool own = false;
  if (list.is_array()) {
    for (const auto& entry : list) own = own || member(entry, "uid") == selfUid;
  }
  addEvent(kLEArenaReceiveBonus, STLabel().composed(arenaInfo(false)).add(own).composed(envelopeList(list)).str());
}

void STManager::stArenaBeHost() { addEvent(kLEArenaBeHost, arenaInfo(false)); }

void STManager::stArenaSeatBtnClicked(const pf::Table& button) {
  addEvent(kLEArenaSeatBtnClicked, STLabel().composed(arenaInfo(false)).add(button).str());
}

void STManager::stArenaEnterOnlook() { addEvent(kLEArenaEnterOnlook, onlookLabel()); }

void STManager::stArenaExitOnlook() { addEvent(kLEArenaExitOnlook, onlookLabel()); }

}  // namespace mj
