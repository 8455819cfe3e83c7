#pragma once
#include <map>
#include <vector>

#include "app/models/base/ManagerBase.h"
#include "app/models/room/RoomData.h"

namespace mj {

// The room catalogue, grouped by hall in table order and built on first use; each room carries
// its hall's name and name picture.
class RoomManager : public ManagerBase {
 public:
  void initConfig() override;
  void reloadConfig() override;

  const std::map<int, std::vector<RoomData>>& getRoomList();
  // The hall's rooms in table order; empty for an unknown hall.
  const std::vector<RoomData>& getRoomListWithHallId(int hallId);
  const RoomData* getRoomWithRoomId(int roomId);
  const RoomData* getMinRoomWithHallId(int hallId);
  const RoomData* getMaxRoomWithHallId(int hallId);

 private:
  std::map<int, std::vector<RoomData>> rooms_;
  bool built_ = false;
};

}  // namespace mj
