/*
 * Builds the room catalogue from the config rows and answers look-ups from it. The getters go
 * through getRoomList, which builds on the first call, so none of them needs initConfig
 * beforehand. The references and pointers they return lead into rooms_ and hold only until the
 * next initConfig or reloadConfig.
 */
#include "app/models/room/RoomManager.h"

#include "app/ManagerRegistry.h"
#include "app/configs/fromExcel/RoomClientConfig.h"
#include "app/models/hall/HallManager.h"

namespace mj {

void RoomManager::initConfig() {
  rooms_.clear();
  auto halls = gMgr().getHallManager();
  for (const auto& row : RoomClientConfig().get().rows()) {
    RoomData room = RoomData::fromTable(row);
    // A room whose hall is not found stays listed; only the hall's name and picture are not set.
    if (const HallData* hall = halls->getHallWithId(room.getHallId())) {
      room.setHallName(hall->getName());
      room.setHallNameImg(hall->getHallNameImg());
    }
    rooms_[room.getHallId()].push_back(room);
  }
  built_ = true;
}

void RoomManager::reloadConfig() {
  RoomClientConfig().reload();
  initConfig();
}

const std::map<int, std::vector<RoomData>>& RoomManager::getRoomList() {
  if (!built_) initConfig();
  return rooms_;
}

const std::vector<RoomData>& RoomManager::getRoomListWithHallId(int hallId) {
  // Static, because the empty answer is returned by reference.
  static const std::vector<RoomData> kNone;
  const auto& rooms = getRoomList();
  auto found = rooms.find(hallId);
  return found == rooms.end() ? kNone : found->second;
}

const RoomData* RoomManager::getRoomWithRoomId(int roomId) {
  for (const auto& [hall, rooms] : getRoomList()) {
    for (const auto& room : rooms) {
      if (room.getRoomId() == roomId) return &room;
    }
  }
  return nullptr;
}

const RoomData* RoomManager::getMinRoomWithHallId(int hallId) {
  const auto& rooms = getRoomListWithHallId(hallId);
  // The order of the table decides which room is the lowest; no bounds are compared.
  return rooms.empty() ? nullptr : &rooms.front();
}

const RoomData* RoomManager::getMaxRoomWithHallId(int hallId) {
  const auto& rooms = getRoomListWithHallId(hallId);
  return rooms.empty() ? nullptr : &rooms.back();
}

}  // namespace mj
