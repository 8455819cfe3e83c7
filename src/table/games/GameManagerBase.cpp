/*
 * Holds what a game mode knows about its current table: the room record, the seat data of the
 * round and the tips to show. Entering a gold room builds the record from the catalogue room; a
 * new seat replaces it with one read from the seat, and the queries about hall, room and players
 * then answer from whichever record is current. Tips are filtered once per hall into lists by
 * type, and the counters that limit them live in VKData, so showing one also schedules a save.
 */
#include "table/games/GameManagerBase.h"

#include <algorithm>
#include <random>
#include <string>

#include "services/ManagerRegistry.h"
#include "services/configs/GameModeConfig.h"
#include "services/configs/IdConfig.h"
#include "services/configs/fromExcel/GameParamsConfig.h"
#include "services/configs/fromExcel/TableTipConfig.h"
#include "services/models/room/RoomManager.h"
#include "table/seat/SeatData.h"
#include "table/seat/SeatManager.h"
#include "table/seat/SeatPlayerData.h"
#include "services/models/user/UserManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/VKData.h"
#include "services/utils/VKTime.h"
#include "platform/base/TableReader.h"

namespace mj {

namespace {

constexpr const char* kCommonTipShownKey = "seatCommonTipDidShowedDayTimes";
constexpr const char* kLimitTimeTipKey = "gameTypeLimitTimeTipDayTimes";

// Reads a tip limit that may be a number or text. Text that std::stoll cannot parse, or that
// overflows, ends in the catch and gives 3, as does a value of any other type.
long long paramOf(const char* key) {
  const pf::Table value = getParamValue(key, 3);
  if (value.is_number()) return value.get<long long>();
  if (value.is_string()) {
    try {
      return std::stoll(value.get<std::string>());
    } catch (const std::exception&) {
    }
  }
  return 3;
}

// With lastId 0, the first tip taken is the first listed row with an id above 0.
pf::Table freshLimitRecord() {
  return {{"day", 0}, {"dayTimes", 0}, {"gameId", 0}, {"lastId", 0}, {"lastPlayTime", 0}, {"time", 0}, {"times", 0}};
}

std::mt19937& tipRandom() {
  static std::mt19937 random(std::random_device{}());
  return random;
}

}  // namespace

// ---- queries ----

bool GameManagerBase::getIsSingle() const { return getModeType() == kGameSingleMode; }

bool GameManagerBase::getIsPlaying() const { return seatData_ && seatData_->getIsPlaying(); }

// Single mode seats the player under a fixed id; otherwise the stored uid is used, or 0 when there
// is none.
int GameManagerBase::getSelfUid() const {
  if (getIsSingle()) return kSelfRobotId;
  return static_cast<int>(pf::TableReader::fieldOr(VKData(), kUid, 0LL));
}

// Single mode plays with beans. In the other modes an empty result means the gold is unknown,
// which is not the same as 0.
std::optional<long long> GameManagerBase::getSelfGold() const {
  auto user = gMgr().getUserManager();
  if (getIsSingle()) return user->getBean();
  const auto gold = user->getGold();
  return gold ? std::optional<long long>(*gold) : std::nullopt;
}

// Gives 0 also when there are no players or the own uid is not among them, so 0 alone does not
// prove an even result.
std::int64_t GameManagerBase::getSelfSettleGold() const {
  const auto* players = getPlayerDataArr();
  if (!players) return 0;
  const int self = getSelfUid();
  for (const auto& player : *players) {
    if (player && player->getUid() == self) return player->getSettleGold();
  }
  return 0;
}

void GameManagerBase::updateProfileGold(std::int64_t gold) {
  const auto* players = getPlayerDataArr();
  if (!players) return;
  const int self = getSelfUid();
  for (const auto& player : *players) {
    if (player && player->getUid() == self) {
      player->updateProfileGold(gold);
      return;
    }
  }
}

RoomData* GameManagerBase::getRoomData() const { return gameRoomData_ ? gameRoomData_->getRoomData() : nullptr; }

std::optional<int> GameManagerBase::getHallId() const {
  const RoomData* room = getRoomData();
  return room ? std::optional<int>(room->getHallId()) : std::nullopt;
}

const std::vector<std::shared_ptr<SeatPlayerData>>* GameManagerBase::getPlayerDataArr() const {
  return gameRoomData_ ? gameRoomData_->getPlayerDataArr() : nullptr;
}

std::optional<int> GameManagerBase::getGameType() const {
  const RoomData* room = getRoomData();
  return room ? std::optional<int>(room->getGameType()) : std::nullopt;
}

std::optional<int> GameManagerBase::getPlayerCount() const {
  const RoomData* room = getRoomData();
  return room ? std::optional<int>(room->getPlayerCount()) : std::nullopt;
}

bool GameManagerBase::isMaxRoom() const {
  const RoomData* room = getRoomData();
  if (!room) return false;
  const RoomData* highest = gMgr().getRoomManager()->getMaxRoomWithHallId(room->getHallId());
  // Rooms are compared by id, so a room with an id above the one found counts as highest too.
  return highest && highest->getRoomId() <= room->getRoomId();
}

// ---- room entry ----

GameManagerBase::EntryResult GameManagerBase::quickEnterRoomWithHallId(int hallId, bool checkGold) {
  auto rooms = gMgr().getRoomManager();
  RoomData* room = rooms->getRoomWithHallIdAndGold(hallId, getSelfGold());
  // When no room matches the gold, the hall's lowest one is tried, so the entry check works on a
  // real room if the hall has one.
  if (!room) room = rooms->getMinRoomWithHallId(hallId);
  return enterRoomWithData(room, checkGold);
}

GameManagerBase::EntryResult GameManagerBase::quickEnterRoom(bool checkGold) {
  const auto hall = getQuickEnterHallId();
  // A missing hall still goes through enterRoomWithData(), as null, so one method decides the
  // result of a failed entry.
  if (!hall) return enterRoomWithData(nullptr, checkGold);
  return quickEnterRoomWithHallId(*hall, checkGold);
}

GameManagerBase::EntryResult GameManagerBase::enterRoomWithId(int hallId, int roomId, bool checkGold) {
  return enterRoomWithData(gMgr().getRoomManager()->getRoomWithHallIdAndRoomId(hallId, roomId), checkGold);
}

GameManagerBase::EntryResult GameManagerBase::enterGoldRoom(const RoomData* room, bool checkGold,
                                                           const std::optional<pf::Table>& players) {
  if (!room) return std::nullopt;
  const auto gold = gMgr().getUserManager()->getGold();
  const int status = room->statusWithGold(gold ? std::optional<long long>(*gold) : std::nullopt);
  // A refused entry returns before anything is stored. Without checkGold the room is entered
  // whatever the status, and the caller still receives that status.
  if (status != 0 && checkGold) return status;
  auto record = std::make_shared<GameRoomData>();
  record->setRoom(seatRoomTable(*room));
  record->setRoomData(room);
  if (players) record->setPlayers(*players);
  setGameRoomData(record);
  gMgr().getSeatManager()->setRoomData(seatRoomTable(*room));
  // Seat data left from a round that is no longer playing is dropped, while a running round keeps
  // its seat.
  if (getSeatData() && !getSeatData()->getIsPlaying()) initSeatData();
  return status;
}

pf::Table GameManagerBase::seatRoomTable(const RoomData& room) {
  // The catalogue row with the round's own keys: the local game reads the bounds from it too.
  pf::Table table = room.toTable();
  // update() overwrites keys the catalogue row already has, so the values from the getters win.
  table.update(pf::Table{{"hall", room.getHallId()},       {"room", room.getRoomId()},
                         {"base", room.getBase()},         {"playerCount", room.getPlayerCount()},
                         {"gameType", room.getGameType()}, {"actionTime", room.getActionTime()}});
  return table;
}

// ---- hooks ----

void GameManagerBase::setSeatData(std::shared_ptr<SeatData> seat) {
  // Setting the same seat again must not rebuild the room record, which would discard the one in
  // use.
  if (seat == seatData_) return;
  seatData_ = std::move(seat);
  // Clearing the seat leaves gameRoomData_ alone, so hall and room queries still answer after the
  // round.
  if (!seatData_) {
    isWeakGame_ = false;
    return;
  }
  adoptSeatData(seatData_);
}

// The new record is filled aside and stored last, so the old one stays in place until the new one
// is complete. The room table must be set before getRoomData() is called on it.
void GameManagerBase::adoptSeatData(const std::shared_ptr<SeatData>& seat) {
  auto record = std::make_shared<GameRoomData>();
  record->setRoom(seat->getRoom());
  record->setPlayerDataArr(seat->getPlayerDataArr());
  record->getRoomData();  // the catalogue's row takes the table's values now
  gameRoomData_ = std::move(record);
  isWeakGame_ = seat->getIsWeakGame();
}

// With keepRoom the room record survives leaving the scene, but the seat data is forgotten either
// way.
void GameManagerBase::didExitScene(bool keepRoom) {
  if (!keepRoom) gameRoomData_.reset();
  forgetSeatData();
}

// Clears the seat on both sides; otherwise the seat manager would go on holding the round
// forgotten here.
void GameManagerBase::initSeatData() {
  forgetSeatData();
  gMgr().getSeatManager()->setSeatData(nullptr);
}

// ---- tips ----

void GameManagerBase::initConfig() { loadTips(); }

void GameManagerBase::loadTips() {
  // The shipped tip table, unless one was set.
  if (tipRows_) return;
  tipRows_ = pf::Table::array();
  for (const auto& row : TableTipConfig().get().rows()) tipRows_->push_back(row);
}

void GameManagerBase::setTableTipConfig(pf::Table rows) {
  // Anything but an array becomes an empty table. That still counts as set, so loadTips() does not
  // bring the shipped rows back.
  tipRows_ = rows.is_array() ? std::move(rows) : pf::Table::array();
  // The lists hold copies of the old rows and have to be rebuilt at the next lookup.
  tipsCached_ = false;
}

// Returns a reference into the cached lists, whose content changes when a lookup comes after a
// hall change or a new tip table; copy a row that has to last longer.
const std::vector<pf::Table>& GameManagerBase::getTableTipConfigByType(int typeId) {
  static const std::vector<pf::Table> kNone;
  loadTips();
  const std::optional<int> hall = getHallId();
  if (!tipsCached_ || tipHallId_ != hall) {
    for (auto& list : tipLists_) list.clear();
    const bool single = getIsSingle();
    for (const auto& row : *tipRows_) {
      if (!row.is_object()) continue;
      const bool forMode = !single || row.value("single", false);
      const auto halls = row.find("hallIdArr");
      // A row without a hall list suits every hall. One with a list needs a known hall that is in
      // it, so before a room is entered such rows are left out.
      const bool forHall = halls == row.end() || !halls->is_array() ||
                           (hall && std::find(halls->begin(), halls->end(), pf::Table(*hall)) != halls->end());
      const long long type = pf::TableReader::fieldOr(row, "typeId", 0LL);
      // The range test also keeps type - 1 a usable index into the lists.
      if (forMode && forHall && type >= kCommonTipType && type <= kTriggerTipType) tipLists_[type - 1].push_back(row);
    }
    tipHallId_ = hall;
    tipsCached_ = true;
  }
  if (typeId < kCommonTipType || typeId > kTriggerTipType) return kNone;
  return tipLists_[typeId - 1];
}

std::optional<pf::Table> GameManagerBase::getCommonTip() {
  const long long limit = paramOf("seatCommonTipDayTimes");
  const long long shown = pf::TableReader::fieldOr(VKData(), kCommonTipShownKey, 0LL);
  const auto& list = getTableTipConfigByType(kCommonTipType);
  // The count is tested before this tip is added: with a limit of 3, stored counts 0 to 3 pass and
  // 4 does not. A list of one row shows nothing.
  if (shown > limit || list.size() <= 1) return std::nullopt;
  std::uniform_int_distribution<std::size_t> pick(0, list.size() - 1);
  pf::Table tip = list[pick(tipRandom())];
  // Stored data that is not an object is replaced by an empty one, since the count is written by
  // key.
  if (!VKData().is_object()) VKData() = pf::Table::object();
  VKData()[kCommonTipShownKey] = shown + 1;
  saveVKDataLater();
  return tip;
}

// Picks the next time-limited tip for the current game type, within limits per day, per game and
// on the number of days. The counters of a stored record change even when no tip results, whereas
// a fresh record is lost in that case.
std::optional<pf::Table> GameManagerBase::getLimitTimeTip(const std::optional<pf::Table>& showing) {
  if (!seatData_) return std::nullopt;
  const long long D = paramOf("seatLimitTimeTipDay"), DT = paramOf("seatLimitTimeTipDayTimes");
  const long long T = paramOf("seatLimitTimeTipTimes"), R = paramOf("seatLimitTimeTipResetDay");
  const std::int64_t now = VKTime::GetCurrentTime();
  const std::string type = std::to_string(getGameType().value_or(0));
  pf::Table& data = VKData();
  pf::Table* stored = nullptr;
  if (data.is_object() && data.contains(kLimitTimeTipKey) && data[kLimitTimeTipKey].is_object() &&
      data[kLimitTimeTipKey].contains(type) && data[kLimitTimeTipKey][type].is_object()) {
    stored = &data[kLimitTimeTipKey][type];
  }
  // A stored record is changed where it stands; one that starts over is a fresh record, which,
  // like any fresh record, is stored only with a tip shown.
  pf::Table fresh = freshLimitRecord();
  pf::Table* record = stored ? stored : &fresh;
  // After a break of more than R days the counting starts over; the stored record stays as it is
  // until a tip replaces it.
  if (VKTime::getDeltaDay(now, pf::TableReader::fieldOr(*record, "lastPlayTime", 0LL)) > R) record = &fresh;
  const long long gameId = seatData_->getGameId();
  // Has to come before gameId is updated further down, because the difference between the two ids
  // is what marks a new game.
  if (gameId != pf::TableReader::fieldOr(*record, "gameId", 0LL)) (*record)["lastPlayTime"] = now;
  if (pf::TableReader::fieldOr(*record, "day", 0LL) > D) return std::nullopt;
  // The first call on a new day that gets this far adds a day and restarts the daily count; time
  // then marks today, so later calls skip this.
  if (!VKTime::IsToday(pf::TableReader::fieldOr(*record, "time", 0LL))) {
    (*record)["day"] = pf::TableReader::fieldOr(*record, "day", 0LL) + 1;
    (*record)["dayTimes"] = 0;
    (*record)["time"] = now;
  }
  const auto& list = getTableTipConfigByType(kLimitTimeTipType);
  if (pf::TableReader::fieldOr(*record, "dayTimes", 0LL) > DT) return std::nullopt;
  // A new game uses up one of the day's games and starts its own tip count at 0.
  if (gameId != pf::TableReader::fieldOr(*record, "gameId", 0LL)) {
    (*record)["dayTimes"] = pf::TableReader::fieldOr(*record, "dayTimes", 0LL) + 1;
    (*record)["times"] = 0;
    (*record)["gameId"] = gameId;
  } else if (static_cast<long long>(list.size()) < T && !list.empty() &&
             pf::TableReader::fieldOr(list.back(), "id", 0LL) == pf::TableReader::fieldOr(*record, "lastId", 0LL)) {
    // A list shorter than T is not repeated within one game: with T 3 and tips 1 and 2, nothing
    // follows tip 2 until the next game, which starts again at tip 1.
    return std::nullopt;
  }
  if (pf::TableReader::fieldOr(*record, "times", 0LL) > T) return std::nullopt;
  (*record)["times"] = pf::TableReader::fieldOr(*record, "times", 0LL) + 1;
  std::optional<pf::Table> tip;
  for (const auto& row : list) {
    // Takes the first row with a larger id, which walks through all rows only if they are listed
    // by ascending id.
    if (pf::TableReader::fieldOr(row, "id", 0LL) > pf::TableReader::fieldOr(*record, "lastId", 0LL)) {
      tip = row;
      break;
    }
  }
  // Past the end the list starts again at its front, but a lone tip is not repeated.
  if (!tip && list.size() > 1) tip = list.front();
  if (tip) {
    // A tip on screen gives way only to one with a smaller "proiority" number; on a tie it stays.
    // Returning here leaves lastId unchanged, so the same tip is next in line again.
    if (showing &&
        pf::TableReader::fieldOr(*showing, "proiority", 0LL) <= pf::TableReader::fieldOr(*tip, "proiority", 0LL))
      return std::nullopt;
    (*record)["lastId"] = pf::TableReader::fieldOr(*tip, "id", 0LL);
    // record may point into the very data written below, so its values are copied before that
    // place is created or overwritten.
    const pf::Table kept = *record;
    if (!data[kLimitTimeTipKey].is_object()) data[kLimitTimeTipKey] = pf::Table::object();
    data[kLimitTimeTipKey][type] = kept;
    saveVKDataLater();
  }
  return tip;
}

// Searches only the rows that suit the current hall and mode, so an id listed for another hall
// gives nothing.
std::optional<pf::Table> GameManagerBase::getTriggerTip(int id) {
  for (const auto& row : getTableTipConfigByType(kTriggerTipType)) {
    if (pf::TableReader::fieldOr(row, "id", 0LL) == id) return row;
  }
  return std::nullopt;
}

}  // namespace mj
