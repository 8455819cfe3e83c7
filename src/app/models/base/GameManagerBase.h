#pragma once
#include <cstdint>
#include <optional>

#include "app/models/base/ManagerBase.h"
#include "app/models/room/RoomData.h"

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

  // The answer of a room entry: the room's status for the player's gold (-1 too poor, 0 fits,
  // 1 too rich), or none when there was no room.
  using EntryResult = std::optional<int>;
  // Takes the highest room of the hall that fits the player's gold, else the hall's first room.
  EntryResult quickEnterRoomWithHallId(int hallId, bool checkGold);
  // With checkGold a room that does not fit is refused (nothing set up) and its status returned;
  // otherwise the room becomes the game room and its status is returned.
  EntryResult enterRoomWithData(const RoomData* room, bool checkGold);
  const std::optional<RoomData>& getGameRoom() const { return gameRoom_; }

 protected:
  // The amount the mode's rooms are measured in: gold online, beans in single play.
  virtual std::optional<long long> getPlayerGold() { return std::nullopt; }
  // Hands the chosen room to the seat driver where the mode plays through it.
  virtual void setUpRoom(const RoomData& /*room*/) {}

 private:
  std::optional<RoomData> gameRoom_;
};

}  // namespace mj
