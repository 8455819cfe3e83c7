/*
 * Looks up the room record afresh through the table's current game, handing out a borrowed
 * pointer.
 */
#include "ui/views/game/table/TableScreen.h"

#include "table/games/GameManagerBase.h"

namespace mj {

const RoomData* TableScreen::getRoomData() const {
  const auto game = getGameManager();
  return game ? game->getRoomData() : nullptr;
}

}  // namespace mj
