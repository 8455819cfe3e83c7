#pragma once
#include <map>
#include <optional>
#include <vector>

#include "services/models/base/ManagerBase.h"
#include "services/models/room/RoomData.h"
#include "platform/base/Table.h"

namespace mj {

// The room catalogue, grouped by hall in table order and built on first use; each room carries
// its hall's name and name picture. The catalogue hands out its own records: a table that is set
// up writes its base, seats, variant and action time into the record of its room, and every later
// reader sees them until the catalogue is rebuilt.
class RoomManager : public ManagerBase {
 public:
  void initConfig() override;
  void reloadConfig() override;

  const std::map<int, std::vector<RoomData>>& getRoomList();
  void setRoomList(std::map<int, std::vector<RoomData>> rooms);
  // Counts the builds of the catalogue, so that a holder of a record knows when to look it up again.
  int getGeneration() const { return generation_; }

  // The hall's rooms in table order; empty for an unknown hall.
  const std::vector<RoomData>& getRoomListWithHallId(std::optional<int> hallId);
  RoomData* getRoomWithHallIdAndRoomId(std::optional<int> hallId, std::optional<int> roomId);
  RoomData* getRoomWithRoomId(std::optional<int> roomId);
  // The record of a table's room ({hall, room} and the table's own base, playerCount, gameType
  // and actionTime, each optional), which takes over every one of those the table gives; none
  // when the catalogue has no such room.
  RoomData* getRoomWithRoomTable(const pf::Table& room);
  // The highest room of the hall whose bounds admit the gold; none when none does.
  RoomData* getRoomWithHallIdAndGold(std::optional<int> hallId, std::optional<long long> gold);
  RoomData* getMinRoomWithHallId(std::optional<int> hallId);
  RoomData* getMaxRoomWithHallId(std::optional<int> hallId);
  // The last room of the hall above the given one whose minimum lies strictly below the gold.
  RoomData* getFindUpRoomData(std::optional<int> hallId, int roomId, long long gold);

  // The robot rows of the single-play rooms ({hallId, roomId, robotUids}) by room id.
  const std::map<int, pf::Table>& getRobotRoomInfoMap();
  const pf::Table* getRobotRoomInfoWithId(int roomId);
  // The first `count` robots of the room's row, in row order; empty when the row has fewer.
  std::vector<int> getRobotIdListWithRoomId(int roomId, int count);

  // The private-mode room of that game type and base; none when either is missing or none matches.
  std::optional<int> getPrivateRoomId(std::optional<int> gameType, std::optional<long long> base);
  // The minimum of a private-mode room with that base, of any game type.
  std::optional<long long> getPrivateMinByBase(std::optional<long long> base);
  std::vector<RoomData> getPrivateRoomsWithHallId(int hallId);

 private:
  std::vector<RoomData>* roomsOf(std::optional<int> hallId);

  std::map<int, std::vector<RoomData>> rooms_;
  std::optional<std::map<int, pf::Table>> robotRooms_;
  bool built_ = false;
  int generation_ = 0;
};

}  // namespace mj
