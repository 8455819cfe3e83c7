#pragma once
#include <memory>

#include "ui/uikit/ViewTarget.h"

namespace mj {

class GameManagerBase;
class RoomData;

// What a table screen offers the views beyond any screen's services: the game of its table. Views
// tell a table screen from the others by it.
class TableScreen : public virtual ViewTarget {
 public:
  // None while the table has no game.
  virtual std::shared_ptr<GameManagerBase> getGameManager() const = 0;
  // The room record of the table (its hall id names the hall); none without a game or a room.
  const RoomData* getRoomData() const;
};

}  // namespace mj
