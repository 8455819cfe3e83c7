/*
 * Holds the stored weak game and its pending settlement in one map in memory and mirrors that map
 * to an encrypted state file. Construction reads the file and drops entries that cannot be used.
 * After that, reads come from memory, and each store call changes the map first and then schedules
 * a delayed write. The two entries are independent: storing or clearing one leaves the other
 * alone.
 */
#include "table/seat/SeatWeakGameStore.h"

#include "services/utils/GameState.h"
#include "services/utils/Log.h"
#include "services/utils/StateFileConfig.h"

namespace mj {

namespace {

// A seat entry a round can be rebuilt from.
bool isRunningWeakGame(const pf::Table& seat) {
  // Each type is tested before the value is read, as reading a wrongly typed value would throw.
  // The hands must match the players in number, so 4 players with 3 hands are refused.
  if (!seat.is_object()) return false;
  const auto gameId = seat.find("gameId");
  const auto room = seat.find("room");
  const auto players = seat.find("players");
  const auto cards = seat.find("playerCards");
  return gameId != seat.end() && gameId->is_number() && gameId->get<long long>() > 0 && room != seat.end() &&
         room->is_object() && !room->empty() && players != seat.end() && players->is_array() &&
         cards != seat.end() && cards->is_array() && cards->size() == players->size();
}

}  // namespace

SeatWeakGameStore::SeatWeakGameStore(std::string path)
    : state_(GameState::create(StateFileConfig::kDataXXTEAKey(), std::move(path), StateFileConfig::kDataSecretKey())),
      values_(std::make_shared<pf::Table>(pf::Table::object())) {
  // The stored weak game is a map; anything else is damage, kept aside before it is replaced.
  state_->setValuesCheck([](const pf::Table& values) { return values.is_object(); });
  // Must follow setValuesCheck, so that the check already applies to this first read.
  load();
}

SeatWeakGameStore::~SeatWeakGameStore() = default;

void SeatWeakGameStore::load() {
  // A missing, damaged or empty file is replaced by an empty one.
  const std::optional<pf::Table> loaded = state_->load();
  if (!loaded) {
    // A file that does not exist yet is normal and gets no log line.
    if (state_->getLastLoadError() && *state_->getLastLoadError() != GameState::ERROR_STATE_FILE_NOT_FOUND) {
      print_manager("SeatWeakGameStore: damaged weak game file discarded, error %d", *state_->getLastLoadError());
    }
    // The map is still empty at this point, so this writes an empty file.
    save();
    return;
  }
  if (!loaded->is_object() || loaded->empty()) {
    if (!loaded->is_object()) print_manager("SeatWeakGameStore: weak game file without entries discarded");
    save();
    return;
  }
  *values_ = *loaded;
  // Only the entry in memory goes here; the file changes with the next save.
  if (values_->contains("seat") && !isRunningWeakGame((*values_)["seat"])) {
    print_manager("SeatWeakGameStore: stored weak game is incomplete, discarded");
    values_->erase("seat");
  }
  if (values_->contains("settle") && !(*values_)["settle"].is_object()) values_->erase("settle");
}

void SeatWeakGameStore::save() { state_->delaySave(values_, 0.1f); }

void SeatWeakGameStore::saveWeakGame(const std::optional<pf::Table>& seatTable) {
  if (seatTable) {
    (*values_)["seat"] = *seatTable;
  } else {
    values_->erase("seat");
  }
  save();
}

// The entry is tested again because saveWeakGame() stores a table unchecked and
// getStoredWeakGame() lets callers edit it. The result is a copy, so changing it does not touch
// the store.
std::optional<pf::Table> SeatWeakGameStore::getWeakGame() const {
  if (!values_->contains("seat") || !isRunningWeakGame((*values_)["seat"])) return std::nullopt;
  return (*values_)["seat"];
}

std::optional<pf::Table> SeatWeakGameStore::getPendingSettle() const {
  if (!values_->contains("settle")) return std::nullopt;
  return (*values_)["settle"];
}

void SeatWeakGameStore::saveWeakSettle(const std::optional<pf::Table>& settle) {
  if (settle) {
    (*values_)["settle"] = *settle;
  } else {
    values_->erase("settle");
  }
  save();
}

// The pointer leads into the map and must not be kept past a call that clears the weak game.
pf::Table* SeatWeakGameStore::getStoredWeakGame() {
  if (!values_->contains("seat") || !isRunningWeakGame((*values_)["seat"])) return nullptr;
  return &(*values_)["seat"];
}

}  // namespace mj
