#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/base/Table.h"

namespace mj {

class GameState;

// The weak-game file of the online mode: a state file with `seat` (the seat table of a running weak
// game, rewritten at its start and after every applied action) and `settle` (its settlement until
// the server accepts it). A damaged file is replaced by an empty one, and a `seat` entry that does
// not make a round is discarded, each with a log line; a round is never restored from half a file.
class SeatWeakGameStore {
 public:
  // The file at that path; it is read at once.
  explicit SeatWeakGameStore(std::string path);
  ~SeatWeakGameStore();

  // Stores the seat table (none clears it) and saves 0.1 s later.
  void saveWeakGame(const std::optional<pf::Table>& seatTable);
  // The stored seat table of a running weak game: game id above 0 and a room; none otherwise.
  std::optional<pf::Table> getWeakGame() const;
  // The stored seat table for in-place changes that the next save writes; none without one.
  pf::Table* getStoredWeakGame();
  // Stores the settlement (none clears it) and saves 0.1 s later.
  void saveWeakSettle(const std::optional<pf::Table>& settle);
  std::optional<pf::Table> getPendingSettle() const;

 private:
  void load();
  void save();

  std::shared_ptr<GameState> state_;
  std::shared_ptr<pf::Table> values_;
};

}  // namespace mj
