/*
 * Picks a room that suits the player's gold and makes it the game room. Quick entry only chooses,
 * then hands over to enterRoomWithData, which does the gold check and the set-up.
 */
#include "app/models/base/GameManagerBase.h"

#include "app/ManagerRegistry.h"
#include "app/models/room/RoomManager.h"

namespace mj {

GameManagerBase::EntryResult GameManagerBase::quickEnterRoomWithHallId(int hallId, bool checkGold) {
  const auto& rooms = gMgr().getRoomManager()->getRoomListWithHallId(hallId);
  if (rooms.empty()) return std::nullopt;
  const auto gold = getPlayerGold();
  const RoomData* chosen = &rooms.front();
  // Searches from the back and stops at the first fit, so the list must run from the lowest room
  // to the highest. With statuses 0, 0, -1 the second room is taken; with -1 throughout, the front
  // room stays chosen.
  for (auto room = rooms.rbegin(); room != rooms.rend(); ++room) {
    if (room->statusWithGold(gold) == 0) {
      chosen = &*room;
      break;
    }
  }
  return enterRoomWithData(chosen, checkGold);
}

GameManagerBase::EntryResult GameManagerBase::enterRoomWithData(const RoomData* room, bool checkGold) {
  if (!room) return std::nullopt;
  const int status = room->statusWithGold(getPlayerGold());
  // Refuses before gameRoom_ is written, so the previous game room is kept. Without checkGold the
  // same room is entered and its nonzero status still returned.
  if (status != 0 && checkGold) return status;
  // Stored before setUpRoom, so an override can already read the new room through getGameRoom.
  gameRoom_ = *room;
  setUpRoom(*room);
  return status;
}

}  // namespace mj
