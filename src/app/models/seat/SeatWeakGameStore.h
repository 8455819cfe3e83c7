#pragma once
#include <memory>
#include <optional>
#include <string>

#include "app/network/SocketClient.h"
#include "platform/base/Table.h"

namespace mj {

class GameState;

// The stored weak game: a state file with `seat` (the seat table of a running weak game, rewritten
// at its start and after every applied action) and `settle` (its settle request until the server
// accepts it). A damaged file, or a `seat` entry that does not make a round, is discarded with a
// log line; a round is never restored from half a file.
class SeatWeakGameStore {
 public:
  // The file at that path; it is read at once.
  explicit SeatWeakGameStore(std::string path);
  ~SeatWeakGameStore();

  // Stores the seat table (none clears it) and saves 0.1 s later.
  void saveWeakGame(const std::optional<pf::Table>& seatTable);
  // The stored seat table of a running weak game: game id above 0 and a room; none otherwise.
  std::optional<pf::Table> getWeakGame() const;
  std::optional<pf::Table> getPendingSettle() const;

  // Clears `seat`, keeps the settle table with `keepalive` until answered and sends it as the
  // settle request; an answer of 200 clears it. Every answer goes on the bus as "responseSettle".
  SendResult requestSettle(const pf::Table& settle, bool keepalive);

 private:
  void load();
  void save();

  std::shared_ptr<GameState> state_;
  std::shared_ptr<pf::Table> values_;
};

}  // namespace mj
