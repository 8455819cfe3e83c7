/*
 * Sets up single play on this device: the base class supplies the chosen game room, robots fill
 * the seats beside the player, and the seat driver deals from the table built here. startGame runs
 * the whole path and announces the dealt game by message.
 */
#include "app/models/gameSingle/GameSingleManager.h"

#include <algorithm>

#include "app/ManagerRegistry.h"
#include "app/configs/IdConfig.h"
#include "app/models/seat/SeatData.h"
#include "app/models/seat/SeatManager.h"
#include "app/models/user/UserManager.h"
#include "app/network/ProtoConfig.h"
#include "app/utils/MsgManager.h"

namespace mj {

namespace {

constexpr int kRobotIdBase = 1000;
constexpr int kRobotIdStride = 6;

// The player comes first in the list under kSelfRobotId, then the robots in seat order. The room
// number is cut to its last digit, the same place that robotIdsOfRoom uses. With a bean value of
// 500 and a minimum of 1000, each robot gets 1000.
pf::Table gameRoomTable(const RoomData& room, long long beans) {
  pf::Table players = pf::Table::array();
  players.push_back({{"uid", kSelfRobotId}, {"isRobot", false}, {"gold", beans}});
  // Robots sit with at least the room's beans, so that none is broke at the start.
  const long long robotBeans = std::max(room.getBean(), room.getMin());
  for (int uid : GameSingleManager::robotIdsOfRoom(room)) {
    players.push_back({{"uid", uid}, {"isRobot", true}, {"gold", robotBeans}});
  }
  return {{"room",
           {{"hall", room.getHallId()}, {"room", room.getRoomId() % 10}, {"base", room.getBase()},
            {"gameType", room.getGameType()}}},
          {"players", players}};
}

}  // namespace

// Seat 0 is the player's, so the loop starts at 1. A room id ending in 3 with four seats gives
// -1003, -1009 and -1015.
std::vector<int> GameSingleManager::robotIdsOfRoom(const RoomData& room) {
  const int place = room.getRoomId() % 10;
  std::vector<int> ids;
  for (int seat = 1; seat < room.getPlayerCount(); ++seat) {
    ids.push_back(-(kRobotIdBase + kRobotIdStride * (seat - 1) + place));
  }
  return ids;
}

std::optional<long long> GameSingleManager::getPlayerGold() {
  return gMgr().getUserManager()->getBean();
}

// Unlike the online mode, this does not hand over the room table; startGame does that just before
// dealing.
void GameSingleManager::setUpRoom(const RoomData& room) {
  auto seat = gMgr().getSeatManager();
  seat->setHallId(room.getHallId());
  const auto& round = seat->getSeatData();
  if (round && round->getStatus() != kSeatPlaying && round->getStatus() != kSeatLack) seat->setSeatData(nullptr);
}

bool GameSingleManager::startGame() {
  const auto& room = getGameRoom();
  if (!room) return false;
  auto seat = gMgr().getSeatManager();
  seat->setRoomData(room->toTable());
  // Without a known bean count the player sits down with 0.
  const long long beans = getPlayerGold().value_or(0);
  sendMsg(ON_SEAT_START, pf::Table{{"data", seat->createSingleGame(kSelfRobotId, gameRoomTable(*room, beans))}});
  return true;
}

}  // namespace mj
