#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "platform/base/Table.h"

namespace mj {

class RoomData;
class SeatPlayerData;

// The room record of a stay at a table: `room` ({hall, room, base, playerCount, gameType}), the
// players in the plain form of SeatPlayerData, and the pause flag. The room data is the
// catalogue's record of that room, which takes over the table's base, seats and variant; the player
// list is built from the players. Both are built on first use and can be set directly.
class GameRoomData {
 public:
  GameRoomData() = default;
  explicit GameRoomData(const pf::Table& table);

  const pf::Table& getRoom() const { return room_; }
  void setRoom(pf::Table room);
  const pf::Table& getPlayers() const { return players_; }
  // New players; the player list is rebuilt from them on the next read.
  void setPlayers(pf::Table players);
  bool getIsPause() const { return isPause_; }
  void setIsPause(bool pause) { isPause_ = pause; }

  // The catalogue room, or none (logged) when the room table names no room of the catalogue.
  RoomData* getRoomData();
  // A room of the catalogue is held as the catalogue's record; any other as a copy of its own.
  void setRoomData(const RoomData* room);
  const std::vector<std::shared_ptr<SeatPlayerData>>* getPlayerDataArr();
  void setPlayerDataArr(std::optional<std::vector<std::shared_ptr<SeatPlayerData>>> players);
  std::shared_ptr<SeatPlayerData> getPlayerDataWithUid(int uid);
  // Marks the player ready; false when the player is not in the list.
  bool ready(int uid);

  pf::Table toTable() const;

 private:
  pf::Table room_;
  pf::Table players_;
  bool isPause_ = false;
  RoomData* roomData_ = nullptr;
  std::shared_ptr<RoomData> ownRoom_;
  int roomGeneration_ = -1;  // the catalogue build the room data belongs to
  bool roomResolved_ = false;
  std::optional<std::vector<std::shared_ptr<SeatPlayerData>>> playerList_;
  bool playersBuilt_ = false;
};

}  // namespace mj
