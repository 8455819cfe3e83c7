/*
 * Connects the online mode to the seat driver and to its weak game store, which holds the stored
 * table and the pending settlement. The restore, the game id and the minimum gold are all read
 * from that store, while the hall entry counts are kept here in memory.
 */
#include "app/models/gameOnline/GameOnlineManager.h"

#include "app/ManagerRegistry.h"
#include "app/configs/IdConfig.h"
#include "app/models/seat/SeatData.h"
#include "app/models/seat/SeatManager.h"
#include "app/models/user/UserData.h"
#include "app/models/user/UserManager.h"
#include "app/utils/Log.h"

namespace mj {

// Exactly one of three paths is taken, and their order matters: a stored weak game wins over a
// pending settlement, and the server is asked for the table only when the store holds neither.
void GameOnlineManager::restoreSeatData() {
  auto seat = gMgr().getSeatManager();
  SeatWeakGameStore& store = seat->getWeakGameStore();
  if (store.getWeakGame()) {
    // A weak game runs on this device; its catch-up after an absence is not built yet.
    print_manager("GameOnlineManager:restoreSeatData keeps the stored weak game as it is");
    return;
  }
  if (const auto settle = store.getPendingSettle()) {
    store.requestSettle(*settle, false);
    return;
  }
  seat->requestRestore(seat->getSelfUid());
}

namespace {

// A missing table, a missing key and a value that is not a number all give 0, so callers can't
// tell them from a stored 0.
long long numberIn(const std::optional<pf::Table>& table, const char* key) {
  if (!table || !table->is_object()) return 0;
  const auto it = table->find(key);
  return it != table->end() && it->is_number() ? it->get<long long>() : 0;
}

}  // namespace

void GameOnlineManager::initSeatData() {
  auto seat = gMgr().getSeatManager();
  if (seat->getSeatData() && !seat->getIsSingle()) seat->setSeatData(nullptr);
}

// Here the settlement comes first, unlike in restoreSeatData; one without a gameId, or with 0,
// falls through to the stored table.
int GameOnlineManager::getWeakGameId() {
  SeatWeakGameStore& store = gMgr().getSeatManager()->getWeakGameStore();
  if (const long long settled = numberIn(store.getPendingSettle(), "gameId")) return static_cast<int>(settled);
  return static_cast<int>(numberIn(store.getWeakGame(), "gameId"));
}

long long GameOnlineManager::getMinGold() {
  const std::optional<pf::Table> seat = gMgr().getSeatManager()->getWeakGameStore().getWeakGame();
  return seat ? numberIn(seat->value("room", pf::Table()), "minGold") : 0;
}

void GameOnlineManager::saveWeakGame(const std::optional<pf::Table>& seatTable) {
  gMgr().getSeatManager()->getWeakGameStore().saveWeakGame(seatTable);
}

void GameOnlineManager::addEnterHallCount(int hallId) {
  ++enterHallCounts_[hallId];
}

// The comparison is strict: 5 entries give none, 6 name the hall. The map runs by ascending hall
// id, so of two halls with 7 entries each the lower id is kept.
std::optional<int> GameOnlineManager::getEnterMostHall() const {
  std::optional<int> most;
  int mostCount = kMostHallEntries;
  for (const auto& [hall, count] : enterHallCounts_) {
    if (count > mostCount) {
      most = hall;
      mostCount = count;
    }
  }
  return most;
}

std::optional<long long> GameOnlineManager::getPlayerGold() {
  const auto& user = gMgr().getUserManager()->getUserData();
  if (!user) return std::nullopt;
  return user->getGold();
}

// A round that is being played or has status kSeatLack survives the choice of a room; a round in
// another status is dropped.
void GameOnlineManager::setUpRoom(const RoomData& room) {
  auto seat = gMgr().getSeatManager();
  seat->setRoomData(room.toTable());
  seat->setHallId(room.getHallId());
  const auto& round = seat->getSeatData();
  if (round && round->getStatus() != kSeatPlaying && round->getStatus() != kSeatLack) seat->setSeatData(nullptr);
}

}  // namespace mj
