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
#include "platform/base/TableReader.h"

namespace mj {

namespace {

// The order in which the seat events write the four players. The same values index the seats
// array, so a seat's place in an event follows this list and not its place in the array.
constexpr int kDirections[] = {kBottomIndex, kRightIndex, kTopIndex, kLeftIndex};

// Only null is replaced: 0, false and an empty string count as given values and are kept. The
// fallback is an ordinary argument, so it is worked out even when value is used.
pf::Table orDefault(const pf::Table& value, const pf::Table& fallback) { return value.is_null() ? fallback : value; }

// A list that is no array, or is too short, gives null, so callers can ask for a fixed number of
// entries without checking the size. The index is compared only with the upper end and must not be
// negative.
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
  // Counts across both loops, so together they add exactly `count` pieces whatever the map holds.
  // With count 3 and a map of two entries, two rows are written and then one null. Entries beyond
  // count are dropped, in the map's own iteration order.
  std::size_t filled = 0;
  if (map.is_object()) {
    for (auto it = map.begin(); it != map.end() && filled < count; ++it, ++filled) label.row(row(it.key(), it.value()));
  }
  for (; filled < count; ++filled) label.add(nullptr);
}

// Players 2 to 4 of an arena table list, each "uid$isHuman".
void addArenaPlayers(STLabel& label, const pf::Table& players) {
  // Entry 0 is passed over. The loop adds one piece for each of its three steps, also for a
  // missing player, so the fields that follow keep their positions.
  for (int i = 1; i <= 3; ++i) {
    const pf::Table player = entryAt(players, i);
    if (player.is_null()) {
      label.add(nullptr);
      continue;
    }
    // The flag is stored as robot but reported as human, hence the negation. A flag that is not a
    // boolean stays null here, so an unknown player is not reported as human; stLESeatStart treats
    // the same case as human.
    const pf::Table robot = pf::TableReader::field(player, "isRobot");
    const pf::Table human = robot.is_boolean() ? pf::Table(!robot.get<bool>()) : pf::Table();
    label.composed(STLabel::field(pf::TableReader::field(player, "uid")) + "$" + STLabel::field(human));
  }
}

// Red-envelope entries "uid$gold" joined by ",".
std::string envelopeList(const pf::Table& list) {
  // The separator depends on out being empty, which works because an entry always adds at least
  // its "$". Entries (7, 50) and (9, 20) give "7$50,9$20"; a list that is no array gives an empty
  // string.
  std::string out;
  if (!list.is_array()) return out;
  for (const auto& entry : list) {
    if (!out.empty()) out += ",";
    out += STLabel::field(pf::TableReader::field(entry, "uid")) + "$" +
           STLabel::field(pf::TableReader::field(entry, "redEnvelopeGold"));
  }
  return out;
}

// Arena id, room id and room base of the table being watched.
std::string onlookLabel() {
  const pf::Table info = getSTContext().getArenaGameInfo();
  return STLabel()
      .add(pf::TableReader::field(info, "arenaId"))
      .add(pf::TableReader::field(info, "roomId"))
      .add(pf::TableReader::field(info, "roomBase"))
      .str();
}

}  // namespace

// ---- counters ----

namespace {

// The five room counters, each as (single-play key, key of the other modes followed by the uid).
enum RoomCounter { kUpRoomCount, kDownRoomCount, kDownRoomCurrentCount, kBrokeCount, kBrokeCurrentCount };
// Indexed by RoomCounter, so the pairs must stay in the order of the enum. kBrokeCount, for
// example, has the value 3 and picks {kSingleBroke, kBroke}. A new counter needs an entry at the
// same position in both.
constexpr std::pair<const char*, const char*> kRoomCounterKeys[] = {
    {kSingleUproomCurrentRoom, kUproomCurrentRoom}, {kSingleDownroom, kDownroom},
    {kSingleDownroomCurrentRoom, kDownroomCurrentRoom}, {kSingleBroke, kBroke},
    {kSingleBrokeCurrentRoom, kBrokeCurrentRoom}};

// Only a flag that equals true selects the single-play keys; a null flag falls to the keys of the
// other modes.
bool isSingleRoom(const pf::Table& roomData) { return pf::TableReader::field(roomData, "isSingle") == true; }

// An absent or non-numeric entry reads as 0, so the first raise of a counter stores 1 and no
// counter has to be set up beforehand.
std::int64_t counterValue(const std::string& key) {
  const pf::Table& value = VKData().value(key, pf::Table(0));
  return value.is_number() ? value.get<std::int64_t>() : 0;
}

}  // namespace

// Single-play counters share one key whichever uid is stored, while the other modes keep a
// separate counter for each uid. Without a stored uid the suffix is the text of 0. The uid is read
// at each call, so it must be the current player's before a counter is changed.
std::string STManager::counterKey(const char* key, bool single) const {
  if (single) return key;
  return std::string(key) + valueText(VKData().value(kUid, pf::Table(0)));
}

// Common path of the four room events below: raise adds one to each listed counter, otherwise each
// is set to 0. The room's mode is decided once, so one call touches either single-play keys or the
// other keys, not both. The save is requested once, after the whole list has been changed.
void STManager::changeCounters(const pf::Table& roomData, std::initializer_list<int> counters, bool raise) {
  const bool single = isSingleRoom(roomData);
  for (int counter : counters) {
    const auto& [singleKey, otherKey] = kRoomCounterKeys[counter];
    const std::string key = counterKey(single ? singleKey : otherKey, single);
    VKData()[key] = raise ? counterValue(key) + 1 : 0;
  }
  saveVKDataLater();
}

// Every start raises all five counters, so each one holds the number of games started since the
// event that last cleared it. The three methods below differ only in which counters they clear.
void STManager::stStartGame(const pf::Table& roomData) {
  changeCounters(roomData, {kUpRoomCount, kDownRoomCount, kDownRoomCurrentCount, kBrokeCount, kBrokeCurrentCount}, true);
}

// The down-room and broke totals keep running across a move up. After four starts, this call
// leaves kDownRoomCount and kBrokeCount at 4 and the other three at 0; one more start gives 5, 5
// and 1, 1, 1.
void STManager::stUpRoom(const pf::Table& roomData) {
  changeCounters(roomData, {kUpRoomCount, kDownRoomCurrentCount, kBrokeCurrentCount}, false);
}

// Only kBrokeCount survives a move down, so it goes on counting games across rooms until stBroke
// clears it.
void STManager::stDownRoom(const pf::Table& roomData) {
  changeCounters(roomData, {kUpRoomCount, kDownRoomCount, kDownRoomCurrentCount, kBrokeCurrentCount}, false);
}

// Clears the full set, so the next start brings all five to 1.
void STManager::stBroke(const pf::Table& roomData) {
  changeCounters(roomData, {kUpRoomCount, kDownRoomCount, kDownRoomCurrentCount, kBrokeCount, kBrokeCurrentCount}, false);
}

// Updates the win and lose runs from the player's own row and passes the result on to the context.
// It sends no event and does not touch the room counters.
void STManager::stSeatSettle(const pf::Table& settleRecord, const pf::Table& round) {
  const pf::Table settles = pf::TableReader::field(settleRecord, "settles");
  const pf::Table room = pf::TableReader::field(round, "room");
  if (!settles.is_array() || round.is_null() || !room.is_object()) return;
  // Private games return before anything is written, so they neither extend nor break a run and do
  // not reach didSettle.
  if (pf::TableReader::field(room, "modeType") == kGamePrivateMode) return;
  // The last row of the own uid counts; without one the round counts as a draw of nothing.
  pf::Table own;
  // The loop does not stop at a match, which is what makes a later row of the same uid replace an
  // earlier one.
  for (const auto& row : settles) {
    if (pf::TableReader::field(row, "uid") == pf::TableReader::field(round, "selfUid")) own = row;
  }
  // Reads 0 for a value that is missing or not a number, so the sums below need no checks of their
  // own.
  auto number = [&own](const char* key) {
    const pf::Table value = pf::TableReader::field(own, key);
    return value.is_number() ? value.get<std::int64_t>() : 0;
  };
  const std::int64_t gold = number("gold");
  // gold is taken as the balance after the round, so gold - deltaGold, passed to didSettle, is the
  // balance before it. With gold 1500 and deltaGold 300 that is 1200; with gold 800 and deltaGold
  // -200 it is 1000.
  const std::int64_t deltaGold = number("deltaGold");
  const int winStatus = static_cast<int>(number("winStatus"));
  const bool single = isSingleRoom(room);
  const std::string winsKey = counterKey(single ? kSingleWins : kWins, single);
  const std::string losesKey = counterKey(single ? kSingleLoses : kLoses, single);
  // The two counters hold runs, not totals: a win adds one to wins and clears loses, a loss does
  // the reverse, and any other status clears both. Win, win, loss gives wins 1, 2, 0 and loses 0,
  // 0, 1.
  VKData()[winsKey] = winStatus == kWinStatus ? counterValue(winsKey) + 1 : 0;
  VKData()[losesKey] = winStatus == kLoseStatus ? counterValue(losesKey) + 1 : 0;
  // A watched table has no row of the player: it is no game of the player's luck line.
  if (!own.is_null()) getSTContext().didSettle(winStatus, gold - deltaGold, deltaGold, room);
  saveVKDataLater();
}

// ---- tables and rooms ----

std::string STManager::privateInfo(const pf::Table& round) const {
  // Outside private mode the result is an empty string, so the seat events can append it without a
  // test. The three ids come from the manager's own fields and not from the round, so they must
  // already belong to this table when an event is built.
  if (pf::TableReader::field(pf::TableReader::field(round, "room"), "modeType") != kGamePrivateMode) return "";
  return STLabel().row({privateRoomuid_, privateGameId_, privateRoundId_}).str();
}

// Besides sending the event, this sets startGameId_, which the restore, share and player-click
// events use when they get no game id. It must therefore run at the start of a game, before those
// events. A null round changes nothing and keeps the earlier id.
void STManager::stLESeatStart(const pf::Table& round) {
  if (round.is_null()) return;
  STLabel label;
  // Missing ids are sent as 0 here, while the settle events below pass them on as they are.
  label.add(orDefault(pf::TableReader::field(round, "gameId"), 0))
      .add(orDefault(pf::TableReader::field(pf::TableReader::field(round, "room"), "roomId"), 0));
  const pf::Table seats = pf::TableReader::field(round, "seats");
  // Each direction adds one piece, an empty string where nobody sits, so the players after an
  // empty seat keep their positions.
  for (int direction : kDirections) {
    const pf::Table seat = entryAt(seats, direction);
    if (seat.is_null()) {
      label.add("");
      continue;
    }
    // The event carries "is human", the opposite of the stored flag. A seat whose flag is not a
    // boolean counts as human.
    const pf::Table robot = pf::TableReader::field(seat, "robot");
    label.row({pf::TableReader::field(seat, "uid"),
               robot.is_boolean() ? pf::Table(!robot.get<bool>()) : pf::Table(true),
               pf::TableReader::field(seat, "level"), pf::TableReader::field(seat, "dealId")});
  }
  label.add(getSTContext().getK()).composed(privateInfo(round));
  addEvent(kLESeatStart, label.str());
  // Keeps the id as the round has it, without the 0 used in the event. If the round has no gameId,
  // the fallback of the later events becomes null too.
  startGameId_ = pf::TableReader::field(round, "gameId");
}

void STManager::stLESeatLocalSettle(const pf::Table& round) {
  const pf::Table settle = pf::TableReader::field(round, "localSettle");
  if (round.is_null() || settle.is_null()) return;
  STLabel label;
  label.add(pf::TableReader::field(round, "gameId"))
      .add(pf::TableReader::field(pf::TableReader::field(round, "room"), "roomId"));
  const pf::Table rows = pf::TableReader::field(settle, "rows");
  const pf::Table seats = pf::TableReader::field(round, "seats");
  // rows and seats are both indexed by direction, so the same index gives one player's result and
  // seat. The row decides whether the player is written; a seat without a row leaves only an empty
  // string.
  for (int direction : kDirections) {
    const pf::Table row = entryAt(rows, direction);
    if (row.is_null()) {
      label.add("");
      continue;
    }
    // Supplies the two values that the settle row is not asked for, isXiaJiao and aiLevel. The
    // text is put together by hand because the pattern list sits between deltaGold, beClear and
    // the closing aiLevel: patterns 3 and 8 with aiLevel 2 end the piece with ",3$8,2".
    const pf::Table seat = entryAt(seats, direction);
    // The pattern ids are joined by "$" inside the row.
    label.composed(
        STLabel::rowText({pf::TableReader::field(row, "uid"), pf::TableReader::field(row, "winStatus"),
                          pf::TableReader::field(row, "allPoint"), pf::TableReader::field(row, "doubleCount"),
                          pf::TableReader::field(row, "taskTimes"), pf::TableReader::field(seat, "isXiaJiao"),
                          pf::TableReader::field(row, "deltaGold"), pf::TableReader::field(row, "beClear")}) +
        "," + STLabel::joinedText(pf::TableReader::field(row, "points"), "$") + "," +
        STLabel::field(pf::TableReader::field(seat, "aiLevel")));
  }
  label.composed(privateInfo(round));
  addEvent(kLESeatLocalSettle, label.str());
}

void STManager::stLESeatRealSettle(const pf::Table& round, const pf::Table& settlement) {
  if (round.is_null() || settlement.is_null()) return;
  STLabel label;
  label.add(pf::TableReader::field(round, "gameId"))
      .add(pf::TableReader::field(pf::TableReader::field(round, "room"), "roomId"))
      .add(orDefault(pf::TableReader::field(settlement, "action"), 0))
      .add(orDefault(pf::TableReader::field(settlement, "allPoint"), 0))
      .joined(pf::TableReader::field(settlement, "points"), "$");
  const pf::Table seats = pf::TableReader::field(round, "seats");
  // Unlike the rows of the local settle, these are looked up by uid and not by direction. That is
  // why the seat has to be found first.
  const pf::Table rows = pf::TableReader::field(settlement, "rows");
  for (int direction : kDirections) {
    const pf::Table seat = entryAt(seats, direction);
    // Without a seat there is no uid to look up, so the row is null and the player becomes an
    // empty string, just like a seated player whom the settlement does not mention.
    const pf::Table row = seat.is_null()
                              ? pf::Table()
                              : pf::TableReader::field(rows, valueText(pf::TableReader::field(seat, "uid")).c_str());
    if (row.is_null()) {
      label.add("");
      continue;
    }
    // The change in gold comes from the settlement row, but the gold itself comes from the seat in
    // the round, so the value sent depends on the state of the round that the caller passes.
    label.row({pf::TableReader::field(seat, "uid"), pf::TableReader::field(row, "status"),
               pf::TableReader::field(row, "deltaGold"), pf::TableReader::field(seat, "gold")});
  }
  label.composed(privateInfo(round));
  addEvent(kLESeatRealSettle, label.str());
}

// Any non-null first argument is sent as given, so a kind takes the place of the game id. Only
// null falls back to the id kept by stLESeatStart.
void STManager::stLESeatRestore(const pf::Table& gameIdOrKind, const pf::Table& room) {
  addEvent(kLESeatRestore, STLabel().add(orDefault(gameIdOrKind, startGameId_)).add(room).add(netQuality()).str());
}

void STManager::stLESeatSettleShareClicked(const pf::Table& gameId) {
  addEvent(kLESeatSettleShareClicked, STLabel().add(orDefault(gameId, startGameId_)).str());
}

// The game id is the last parameter but the first field of the event; only it has a fallback,
// while a null uid or deltaGold is passed on as null.
void STManager::stLESeatSettlePlayerClicked(const pf::Table& uid, const pf::Table& deltaGold, const pf::Table& gameId) {
  addEvent(kLESeatSettlePlayerClicked, STLabel().add(orDefault(gameId, startGameId_)).add(uid).add(deltaGold).str());
}

// The three auto-play events share one layout, network name and then room. A null roomId stands
// for the room that the context holds at the moment of the call.
void STManager::stLESeatAutoClicked(const pf::Table& roomId) {
  addEvent(kLESeatAutoClicked, STLabel().add(network()).add(orDefault(roomId, currentRoomId())).str());
}

void STManager::stLESeatBeAuto(const pf::Table& roomId) {
  addEvent(kLESeatBeAuto, STLabel().add(network()).add(orDefault(roomId, currentRoomId())).str());
}

void STManager::stLESeatCancelAutoClicked(const pf::Table& roomId) {
  addEvent(kLESeatCancelAutoClicked, STLabel().add(network()).add(orDefault(roomId, currentRoomId())).str());
}

// The button comes after the room in the event, though it is the first parameter. todayGames falls
// back to the context's count only when null, so an explicit 0 is sent as 0.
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

// This and the next three events pass their id on unchanged: a null here does not become the
// current room, as it does in the seat events above.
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
  // Common head of most arena events, read from the context at each call. The context must still
  // describe the arena in question when the event is sent, also for a settlement that is reported
  // late.
  const pf::Table info = getSTContext().getArenaGameInfo();
  STLabel label;
  label.add(pf::TableReader::field(info, "arenaId"))
      .add(pf::TableReader::field(info, "roomId"))
      .add(pf::TableReader::field(info, "roomBase"))
      .add(pf::TableReader::field(info, "groupId"));
  // The game id is added for the events of a single game: seat start, real-time settle and seat
  // settle. The other callers pass false, so their own fields begin one place earlier.
  if (withGameId) label.add(pf::TableReader::field(info, "gameId"));
  return label.str();
}

// The second argument is accepted but not used. A missing room falls back to the room of the arena
// info, not to the current room used by the seat events.
void STManager::stArenaTeamMessage(const pf::Table& roomId, const pf::Table&) {
  const pf::Table room = orDefault(roomId, pf::TableReader::field(getSTContext().getArenaGameInfo(), "roomId"));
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
  // players is keyed by uid, so the uid opens each row and need not be stored inside the entry.
  // With fewer than three players, nulls fill the remaining places.
  addKeyedRows(label, players, 3, [](const std::string& uid, const pf::Table& p) {
    return std::vector<pf::Table>{uid, pf::TableReader::field(p, "isHuman"), pf::TableReader::field(p, "gold"),
                                  pf::TableReader::field(p, "arenaPoint")};
  });
  addEvent(kLEArenaMatchResult, label.str());
}

void STManager::stArenaMatchTime(const pf::Table& roomId, const pf::Table& seconds) {
  addEvent(kLEArenaMatchTime, STLabel().add(roomId).add(seconds).str());
}

void STManager::stArenaSeatInfo(const pf::Table& teams, const pf::Table& tables) {
  STLabel label;
  label.composed(arenaInfo(false));
  // Teams fill four places and tables three, whatever the maps hold, so the first table always
  // follows the fourth team place.
  addKeyedRows(label, teams, 4, [](const std::string& groupId, const pf::Table& t) {
    return std::vector<pf::Table>{groupId, pf::TableReader::field(t, "humans"), pf::TableReader::field(t, "gold"),
                                  pf::TableReader::field(t, "arenaPoint")};
  });
  addKeyedRows(label, tables, 3, [](const std::string& gameId, const pf::Table& t) {
    // The four gold values are read by position. A list of two, such as 100 and 200, gives 100,
    // 200, null, null, so the row keeps its six values.
    const pf::Table golds = pf::TableReader::field(t, "golds");
    return std::vector<pf::Table>{
        gameId,           pf::TableReader::field(t, "humans"), entryAt(golds, 0), entryAt(golds, 1), entryAt(golds, 2),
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
  const pf::Table points = pf::TableReader::field(settlement, "points");
  label.add(pf::TableReader::field(settlement, "action")).add(pf::TableReader::field(settlement, "uid"));
  // An empty point list and a missing one are both written as null, so the event does not tell
  // them apart.
  if (points.is_array() && !points.empty()) {
    label.joined(points, ",");
  } else {
    label.add(nullptr);
  }
  label.add(pf::TableReader::field(settlement, "allPoint")).add(deltaGold).add(gold);
  addEvent(kLEArenaSeatRealTimeSettle, label.str());
}

void STManager::stArenaSeatSettle(const pf::Table& players, const pf::Table& gamesToday, const pf::Table& winsToday,
                                  const pf::Table& summary, const pf::Table& handState) {
  STLabel label;
  label.composed(arenaInfo(true));
  addArenaPlayers(label, players);
  label.add(gamesToday)
      .add(winsToday)
      .add(pf::TableReader::field(summary, "seatSettleNum"))
      .add(pf::TableReader::field(summary, "deltaGold"))
      .add(pf::TableReader::field(summary, "gold"))
      .add(pf::TableReader::field(summary, "myWinStatus"))
      .joined(pf::TableReader::field(summary, "winUids"), ",");
  // Each winner's non-empty point list, joined by ","; "$" after every list but the last.
  std::string winPoints;
  // Points inside a list are joined by "," and the lists by "$". A winner with points 1 and 2, an
  // empty list and a winner with point 3 give "1,2$3", as the empty list is skipped.
  const pf::Table lists = pf::TableReader::field(summary, "winerPoints");
  if (lists.is_array()) {
    for (std::size_t i = 0; i < lists.size(); ++i) {
      if (!lists[i].is_array() || lists[i].empty()) continue;
      winPoints += STLabel::joinedText(lists[i], ",");
      if (i + 1 < lists.size()) winPoints += "$";
    }
  }
  label.composed(winPoints).joined(pf::TableReader::field(summary, "beClearUids"), ",").add(handState);
  addEvent(kLEArenaSeatSettle, label.str());
}

void STManager::stArenaSettle(const pf::Table& list, const pf::Table& groups) {
  std::vector<std::string> groupIds;
  // The set only tells whether an id has been met; the vector keeps the order of first appearance,
  // which iterating the set would lose. Entries of groups B, A, B give "B,A".
  std::set<std::string> seen;
  if (list.is_array()) {
    for (const auto& entry : list) {
      // The arena table names an entry's group by its game.
      const std::string id =
          STLabel::field(orDefault(pf::TableReader::field(entry, "groupId"), pf::TableReader::field(entry, "gameId")));
      // insert reports true in second only for a new id, so testing and remembering happen in one
      // step.
      if (seen.insert(id).second) groupIds.push_back(id);
    }
  }
  std::string distinct;
  for (const auto& id : groupIds) distinct += (distinct.empty() ? "" : ",") + id;
  STLabel label;
  // The group list holds each id once, but the envelope list still has one item for every entry,
  // so the two cannot be matched by position.
  label.composed(arenaInfo(false)).composed(distinct).composed(envelopeList(list));
  addKeyedRows(label, groups, 4, [](const std::string& key, const pf::Table& g) {
    return std::vector<pf::Table>{key,
                                  pf::TableReader::field(g, "humans"),
                                  pf::TableReader::field(g, "deltaGold"),
                                  pf::TableReader::field(g, "gold"),
                                  pf::TableReader::field(g, "arenaPointGain"),
                                  pf::TableReader::field(g, "arenaPoint")};
  });
  addEvent(kLEArenaSettle, label.str());
}

void STManager::stArenaReceiveBonus(const pf::Table& list, const pf::Table& selfUid) {
  // Stays false when the list is no array or no entry carries selfUid; one matching entry is
  // enough, and later entries do not turn it back. The full envelope list is sent in either case.
  bool own = false;
  if (list.is_array()) {
    for (const auto& entry : list) own = own || pf::TableReader::field(entry, "uid") == selfUid;
  }
  addEvent(kLEArenaReceiveBonus, STLabel().composed(arenaInfo(false)).add(own).composed(envelopeList(list)).str());
}

// The arena head is the whole event, without a game id.
void STManager::stArenaBeHost() { addEvent(kLEArenaBeHost, arenaInfo(false)); }

void STManager::stArenaSeatBtnClicked(const pf::Table& button) {
  addEvent(kLEArenaSeatBtnClicked, STLabel().composed(arenaInfo(false)).add(button).str());
}

// Enter and exit send the same three fields, without the group id that arenaInfo adds. They are
// read at the moment of the call, so the exit event has to be sent while the context still holds
// the watched table.
void STManager::stArenaEnterOnlook() { addEvent(kLEArenaEnterOnlook, onlookLabel()); }

void STManager::stArenaExitOnlook() { addEvent(kLEArenaExitOnlook, onlookLabel()); }

}  // namespace mj
