#pragma once
#include <cstdint>

#include "app/models/base/ManagerBase.h"

namespace mj {

// Base of the game-mode managers (single play, online, private rooms, the arena). The seat driver
// hands them what differs per mode; so far that is bringing a lost table back, the player's gold at
// the table and dropping the mode's table. Single play and private rooms keep the base's answers:
// nothing to restore, nothing settled locally.
class GameManagerBase : public ManagerBase {
 public:
  virtual void restoreSeatData() {}
  // The own player's gold settled locally at the current table and not yet reported; 0 for none.
  virtual std::int64_t getSelfSettleGold() const { return 0; }
  // Passes the player's gold to the own seated record of the mode's table (none held yet).
  virtual void updateProfileGold(std::int64_t /*gold*/) {}
  // Drops the mode's round model; the base holds none.
  virtual void initSeatData() {}
  // Resets the players of the mode's room unless a hand is being played; the base holds none.
  virtual void clearPlayer() {}
};

}  // namespace mj
