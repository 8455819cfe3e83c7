/*
 * Keeps a running weak game and its unanswered settlement in one state file, mirrored in memory by
 * values_. The constructor loads the file and drops entries that cannot be used; later changes
 * edit values_ and schedule a save. When a round ends, requestSettle swaps the seat entry for a
 * settle entry, which stays until the server answers OK.
 */
#include "app/models/seat/SeatWeakGameStore.h"

#include "app/configs/EventConfig.h"
#include "app/network/NetCode.h"
#include "app/network/ProtoConfig.h"
#include "app/network/RequestBase.h"
#include "app/network/request/seat/SeatRequests.h"
#include "app/utils/GameState.h"
#include "app/utils/Log.h"
#include "app/utils/MsgManager.h"
#include "app/utils/StateFileConfig.h"

namespace mj {

namespace {

// A seat entry a round can be rebuilt from.
bool isRunningWeakGame(const pf::Table& seat) {
  // The type checks come before the reads, and the card list must match the players one for one:
  // four players with three card entries is not a running game.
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
  load();
}

SeatWeakGameStore::~SeatWeakGameStore() = default;

void SeatWeakGameStore::load() {
  const std::optional<pf::Table> loaded = state_->load();
  if (!loaded) {
    // A file that does not exist yet is the normal first start and is not logged.
    if (state_->getLastLoadError() && *state_->getLastLoadError() != GameState::ERROR_STATE_FILE_NOT_FOUND) {
      print_manager("SeatWeakGameStore: damaged weak game file discarded, error %d", *state_->getLastLoadError());
    }
    return;
  }
  if (!loaded->is_object()) {
    print_manager("SeatWeakGameStore: weak game file without entries discarded");
    return;
  }
  *values_ = *loaded;
  // A bad seat entry is dropped alone, so a settlement waiting in the same file survives.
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

std::optional<pf::Table> SeatWeakGameStore::getWeakGame() const {
  // Checked again because saveWeakGame stores its table without testing it.
  if (!values_->contains("seat") || !isRunningWeakGame((*values_)["seat"])) return std::nullopt;
  return (*values_)["seat"];
}

std::optional<pf::Table> SeatWeakGameStore::getPendingSettle() const {
  if (!values_->contains("settle")) return std::nullopt;
  return (*values_)["settle"];
}

SendResult SeatWeakGameStore::requestSettle(const pf::Table& settle, bool keepalive) {
  // The seat goes before the settlement is stored, so a restart finds the round to settle and not
  // one to play on.
  values_->erase("seat");
  pf::Table body = settle;
  body["keepalive"] = keepalive ? 1 : 0;  // an integer on the wire
  (*values_)["settle"] = body;
  // Saving is scheduled before sending, so the settlement is kept even if no answer comes.
  save();
  // The answer may arrive after this store is gone. Weak pointers let the callback skip the file
  // then, while the message still goes out.
  std::weak_ptr<pf::Table> values = values_;
  std::weak_ptr<GameState> state = state_;
  auto request = std::make_shared<RequestSettle>(body, [values, state](RequestBase& answer) {
    auto stored = values.lock();
    auto file = state.lock();
    if (answer.getCode() == NetCode::OK && stored && file) {
      stored->erase("settle");
      file->delaySave(stored, 0.1f);
    }
    sendMsg(EVENT_RESPONSE_SETTLE, pf::Table{{"code", answer.getCode()}, {"data", answer.getResponseTable()}});
  });
  return gSocketClient().sendGameServer(request);
}

}  // namespace mj
