#pragma once
#include "app/models/base/ManagerBase.h"

namespace mj {

// Base of the game-mode managers (single play, online, private rooms, the arena). The seat driver
// hands them what differs per mode; so far that is bringing a lost table back. Single play and
// private rooms keep the base's answer: nothing to restore.
class GameManagerBase : public ManagerBase {
 public:
  virtual void restoreSeatData() {}
};

}  // namespace mj
