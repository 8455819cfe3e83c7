/*
 * Builds the room catalogue from the client configuration and answers lookups by hall, room, gold
 * or private-game stake. Lookups build the catalogue first if nothing has, mostly through roomsOf
 * or getRoomList. The pointers they return lead into rooms_, so a rebuild or setRoomList ends
 * their life and raises the generation to tell holders. The robot rows are a second index, built
 * separately on first use.
 */
#include "services/models/room/RoomManager.h"

#include "services/ManagerRegistry.h"
#include "services/configs/GameModeConfig.h"
#include "services/configs/fromExcel/RoomClientConfig.h"
#include "services/configs/fromExcel/SingleRoomRobotConfig.h"
#include "services/models/hall/HallManager.h"
#include "platform/base/TableReader.h"

namespace mj {

// Throws away every record, with whatever tables had written into it, and starts again from the
// rows.
void RoomManager::initConfig() {
  rooms_.clear();
  auto halls = gMgr().getHallManager();
  for (const auto& row : RoomClientConfig().get().rows()) {
    RoomData room = RoomData::fromTable(row);
    // A room of an unknown hall is still listed, only with empty hall names.
    if (const HallData* hall = halls->getHallWithId(room.getHallId())) {
      room.setHallName(hall->getName());
      room.setHallNameImg(hall->getHallNameImg());
    }
    rooms_[room.getHallId()].push_back(room);
  }
  built_ = true;
  ++generation_;
}

void RoomManager::reloadConfig() {
  // Both configurations are reloaded before the rebuild, which would otherwise read the old rows.
  // The robot index is only dropped here and comes back at its next use.
  RoomClientConfig().reload();
  SingleRoomRobotConfig().reload();
  robotRooms_.reset();
  initConfig();
}

const std::map<int, std::vector<RoomData>>& RoomManager::getRoomList() {
  if (!built_) initConfig();
  return rooms_;
}

void RoomManager::setRoomList(std::map<int, std::vector<RoomData>> rooms) {
  rooms_ = std::move(rooms);
  // Marks the given list as built, so the next lookup does not replace it with the configured
  // rooms.
  built_ = true;
  ++generation_;
}

std::vector<RoomData>* RoomManager::roomsOf(std::optional<int> hallId) {
  if (!built_) initConfig();
  if (!hallId) return nullptr;
  auto found = rooms_.find(*hallId);
  return found == rooms_.end() ? nullptr : &found->second;
}

const std::vector<RoomData>& RoomManager::getRoomListWithHallId(std::optional<int> hallId) {
  // Static, so that the returned reference stays valid after the call.
  static const std::vector<RoomData> kNone;
  const auto* rooms = roomsOf(hallId);
  return rooms ? *rooms : kNone;
}

RoomData* RoomManager::getRoomWithHallIdAndRoomId(std::optional<int> hallId, std::optional<int> roomId) {
  auto* rooms = roomsOf(hallId);
  if (!rooms || !roomId) return nullptr;
  for (auto& room : *rooms) {
    if (room.getRoomId() == *roomId) return &room;
  }
  return nullptr;
}

RoomData* RoomManager::getRoomWithRoomTable(const pf::Table& room) {
  const auto hall = pf::TableReader::fieldAs<long long>(room, "hall");
  const auto id = pf::TableReader::fieldAs<long long>(room, "room");
  // Hall and room are both required; the other fields are optional and overwrite the shared record
  // only when present.
  if (!hall || !id) return nullptr;
  RoomData* record = getRoomWithHallIdAndRoomId(static_cast<int>(*hall), static_cast<int>(*id));
  if (!record) return nullptr;
  if (const auto base = pf::TableReader::fieldAs<long long>(room, "base")) record->setBase(*base);
  if (const auto count = pf::TableReader::fieldAs<long long>(room, "playerCount")) {
    record->setPlayerCount(static_cast<int>(*count));
  }
  if (const auto type = pf::TableReader::fieldAs<long long>(room, "gameType")) record->setGameType(static_cast<int>(*type));
  if (const auto seconds = pf::TableReader::fieldAs<long long>(room, "actionTime")) {
    record->setActionTime(static_cast<int>(*seconds));
  }
  return record;
}

RoomData* RoomManager::getRoomWithRoomId(std::optional<int> roomId) {
  if (!built_) initConfig();
  if (!roomId) return nullptr;
  for (auto& [hall, rooms] : rooms_) {
    for (auto& room : rooms) {
      if (room.getRoomId() == *roomId) return &room;
    }
  }
  return nullptr;
}

RoomData* RoomManager::getRoomWithHallIdAndGold(std::optional<int> hallId, std::optional<long long> gold) {
  auto* rooms = roomsOf(hallId);
  if (!rooms) return nullptr;
  // Searched from the back, so the later room wins where bounds overlap: with rooms 1000 to 5000
  // and 3000 upward, 4000 gold gives the second.
  for (auto room = rooms->rbegin(); room != rooms->rend(); ++room) {
    if (room->statusWithGold(gold) == 0) return &*room;
  }
  return nullptr;
}

// Takes the first row of the hall without comparing minimums, so it relies on the table listing
// rooms from low to high; getMaxRoomWithHallId takes the last in the same way.
RoomData* RoomManager::getMinRoomWithHallId(std::optional<int> hallId) {
  auto* rooms = roomsOf(hallId);
  return rooms && !rooms->empty() ? &rooms->front() : nullptr;
}

RoomData* RoomManager::getMaxRoomWithHallId(std::optional<int> hallId) {
  auto* rooms = roomsOf(hallId);
  return rooms && !rooms->empty() ? &rooms->back() : nullptr;
}

RoomData* RoomManager::getFindUpRoomData(std::optional<int> hallId, int roomId, long long gold) {
  auto* rooms = roomsOf(hallId);
  if (!rooms) return nullptr;
  RoomData* up = nullptr;
  for (auto& room : *rooms) {
    // Strictly below: a player exactly at a room's minimum is not offered it.
    if (room.getRoomId() > roomId && room.getMin() < gold) up = &room;
  }
  return up;
}

const std::map<int, pf::Table>& RoomManager::getRobotRoomInfoMap() {
  if (!robotRooms_) {
    robotRooms_.emplace();
    // When two rows share a room id the later one replaces the earlier; a row without an id lands
    // under 0.
    for (const auto& row : SingleRoomRobotConfig().get().rows()) (*robotRooms_)[row.value("roomId", 0)] = row;
  }
  return *robotRooms_;
}

const pf::Table* RoomManager::getRobotRoomInfoWithId(int roomId) {
  const auto& rows = getRobotRoomInfoMap();
  auto found = rows.find(roomId);
  return found == rows.end() ? nullptr : &found->second;
}

std::vector<int> RoomManager::getRobotIdListWithRoomId(int roomId, int count) {
  const pf::Table* row = getRobotRoomInfoWithId(roomId);
  if (!row || !row->contains("robotUids") || !(*row)["robotUids"].is_array() || count < 0) return {};
  const pf::Table& uids = (*row)["robotUids"];
  // All or nothing: with three robots in the row, a count of 4 gives an empty list and not three.
  if (uids.size() < static_cast<std::size_t>(count)) return {};
  std::vector<int> robots;
  for (int i = 0; i < count; ++i) {
    const pf::Table& uid = uids[static_cast<std::size_t>(i)];
    if (!uid.is_number_integer()) return {};  // a damaged row seats nobody
    robots.push_back(uid.get<int>());
  }
  return robots;
}

std::optional<int> RoomManager::getPrivateRoomId(std::optional<int> gameType, std::optional<long long> base) {
  if (!gameType || !base) return std::nullopt;
  // Halls are visited by rising id and rooms in table order; the first match is returned.
  for (const auto& [hall, rooms] : getRoomList()) {
    for (const auto& room : rooms) {
      if (room.getModeType() == kGamePrivateMode && room.getGameType() == *gameType && room.getBase() == *base) {
        return room.getRoomId();
      }
    }
  }
  return std::nullopt;
}

std::optional<long long> RoomManager::getPrivateMinByBase(std::optional<long long> base) {
  if (!base) return std::nullopt;
  for (const auto& [hall, rooms] : getRoomList()) {
    for (const auto& room : rooms) {
      if (room.getModeType() == kGamePrivateMode && room.getBase() == *base) return room.getMin();
    }
  }
  return std::nullopt;
}

// Returns copies, so changes to them do not reach the catalogue.
std::vector<RoomData> RoomManager::getPrivateRoomsWithHallId(int hallId) { return getRoomListWithHallId(hallId); }

}  // namespace mj
