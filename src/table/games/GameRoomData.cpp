/*
 * Keeps the plain tables of a stay next to the objects derived from them. The room pointer and the
 * player list are worked out on the first read and marked by a flag each, so an empty result is
 * remembered too. Replacing a plain table drops its flag, and the next getter derives again.
 */
#include "table/games/GameRoomData.h"

#include "services/ManagerRegistry.h"
#include "services/models/room/RoomData.h"
#include "services/models/room/RoomManager.h"
#include "table/seat/SeatPlayerData.h"
#include "services/utils/Log.h"
#include "platform/base/TableReader.h"

namespace mj {

GameRoomData::GameRoomData(const pf::Table& table) {
  if (!table.is_object()) return;
  if (table.contains("room")) room_ = table["room"];
  if (table.contains("players")) players_ = table["players"];
  if (table.contains("isPause") && table["isPause"].is_boolean()) isPause_ = table["isPause"].get<bool>();
}

void GameRoomData::setRoom(pf::Table room) {
  room_ = std::move(room);
  roomResolved_ = false;
}

void GameRoomData::setPlayers(pf::Table players) {
  players_ = std::move(players);
  playerList_.reset();
  playersBuilt_ = false;
}

RoomData* GameRoomData::getRoomData() {
  auto rooms = gMgr().getRoomManager();
  // A record held from an earlier build of the catalogue is looked up again.
  if (roomResolved_ && roomData_ && (ownRoom_ || roomGeneration_ == rooms->getGeneration())) return roomData_;
  // A failed lookup is remembered, even across a new catalogue build, until setRoom or setRoomData
  // brings another room.
  if (roomResolved_ && !roomData_) return nullptr;
  roomResolved_ = true;
  // The running table's values are the room's from now on, for every reader of the catalogue.
  roomData_ = rooms->getRoomWithRoomTable(room_);
  roomGeneration_ = rooms->getGeneration();
  if (!roomData_) print_manager("GameRoomData: no catalogue room for %s", room_.dump().c_str());
  return roomData_;
}

void GameRoomData::setRoomData(const RoomData* room) {
  auto rooms = gMgr().getRoomManager();
  ownRoom_.reset();
  roomData_ = room ? rooms->getRoomWithHallIdAndRoomId(room->getHallId(), room->getRoomId()) : nullptr;
  // The hall and room id may lead to a different record or to none. The given room is then copied,
  // so the pointer no longer depends on the caller's object or on the catalogue.
  if (room && roomData_ != room) {
    ownRoom_ = std::make_shared<RoomData>(*room);
    roomData_ = ownRoom_.get();
  }
  roomResolved_ = true;
  roomGeneration_ = rooms->getGeneration();
}

const std::vector<std::shared_ptr<SeatPlayerData>>* GameRoomData::getPlayerDataArr() {
  if (!playersBuilt_) {
    playersBuilt_ = true;
    playerList_.reset();
    // A missing or empty players table gives a null pointer, not an empty vector, so callers must
    // check for null. Entries that yield no record are left out.
    if (players_.is_array() && !players_.empty()) {
      playerList_.emplace();
      for (const auto& player : players_) {
        if (auto record = SeatPlayerData::create(player)) playerList_->push_back(record);
      }
    }
  }
  return playerList_ ? &*playerList_ : nullptr;
}

void GameRoomData::setPlayerDataArr(std::optional<std::vector<std::shared_ptr<SeatPlayerData>>> players) {
  playerList_ = std::move(players);
  playersBuilt_ = true;
}

std::shared_ptr<SeatPlayerData> GameRoomData::getPlayerDataWithUid(int uid) {
  const auto* players = getPlayerDataArr();
  if (!players) return nullptr;
  for (const auto& player : *players) {
    if (player && player->getUid() == uid) return player;
  }
  return nullptr;
}

bool GameRoomData::ready(int uid) {
  auto player = getPlayerDataWithUid(uid);
  if (!player) return false;
  // The flag goes onto the built record; players_, which toTable writes out, is not changed here.
  player->setReady(true);
  return true;
}

pf::Table GameRoomData::toTable() const {
  return {{"room", room_.is_null() ? pf::Table::object() : room_},
          {"players", players_.is_null() ? pf::Table::array() : players_},
          {"isPause", isPause_}};
}

}  // namespace mj
