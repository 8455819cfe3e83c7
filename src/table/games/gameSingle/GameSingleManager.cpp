/*
 * Runs rounds against robots on the device. Entering a room builds a record of the room and its
 * players, which starting or changing a game later turns into a local round, so entry must come
 * first. The room record and the seat data are the shared state, and leaving the scene settles the
 * penalty before it drops them. Beans are read from and charged to the user manager.
 */
#include "table/games/gameSingle/GameSingleManager.h"

#include "services/ManagerRegistry.h"
#include "services/configs/EventConfig.h"
#include "services/configs/GameModeConfig.h"
#include "services/configs/IdConfig.h"
#include "services/models/room/RoomManager.h"
#include "table/seat/SeatData.h"
#include "table/seat/SeatManager.h"
#include "table/seat/SeatPlayerData.h"
#include "services/models/user/UserManager.h"
#include "services/network/ProtoConfig.h"
#include "services/utils/Log.h"
#include "services/utils/MsgManager.h"

namespace mj {

namespace {

// Two seats face each other; four go round the table.
int directionOf(std::size_t position, int seats) {
  if (seats == 2) return position == 0 ? kBottomIndex : kTopIndex;
  // Position 0 is the own player, whom createSinglePlayerArr puts first, so the own seat is at the
  // bottom. The robots follow to the right, top and left.
  static constexpr int kRound[] = {kBottomIndex, kRightIndex, kTopIndex, kLeftIndex};
  return kRound[position % 4];
}

}  // namespace

std::vector<int> GameSingleManager::robotIdsOfRoom(const RoomData& room) {
  // One seat is the player's own, so a room for four asks for three robots.
  return gMgr().getRoomManager()->getRobotIdListWithRoomId(room.getRoomId(), room.getPlayerCount() - 1);
}

std::optional<int> GameSingleManager::getModeType() const { return kGameSingleMode; }

std::optional<pf::Table> GameSingleManager::createSinglePlayerArr(const RoomData* room) {
  if (!room) return std::nullopt;
  const std::vector<int> robots = robotIdsOfRoom(*room);
  if (robots.empty()) {
    print_manager("GameSingleManager: room %d has no robots", room->getRoomId());
    return std::nullopt;
  }
  std::vector<int> uids{kSelfRobotId};
  uids.insert(uids.end(), robots.begin(), robots.end());
  auto user = gMgr().getUserManager();
  pf::Table players = pf::Table::array();
  for (std::size_t position = 0; position < uids.size(); ++position) {
    std::optional<pf::Table> player = user->getSingleGamePlayerTable(uids[position]);
    // A uid without a player table is left out, but the directions still follow its place in uids,
    // so the others do not move up.
    if (!player) continue;
    const bool robot = uids[position] != kSelfRobotId;
    // A broke robot sits with the room's bean amount.
    if (robot && room->statusWithGold(player->value("gold", 0LL)) == -1) {
      (*player)["gold"] = room->getBean() > 0 ? room->getBean() : kDefaultRobotBean;
    }
    (*player)["isRobot"] = robot;
    (*player)["direction"] = directionOf(position, static_cast<int>(uids.size()));
    players.push_back(*player);
  }
  return players;
}

// No value means there was no room. With checkGold, a status other than 0 is returned before
// anything changes; without it, the player enters anyway and the status is only reported.
GameManagerBase::EntryResult GameSingleManager::enterRoomWithData(const RoomData* room, bool checkGold) {
  if (!room) return std::nullopt;
  const int status = room->statusWithGold(gMgr().getUserManager()->getBean());
  if (status != 0 && checkGold) return status;
  auto record = std::make_shared<GameRoomData>();
  record->setRoom(seatRoomTable(*room));
  record->setRoomData(room);
  record->setPlayers(createSinglePlayerArr(room).value_or(pf::Table()));
  setGameRoomData(record);
  // Seat data of a round still in play is left alone.
  if (getSeatData() && !getSeatData()->getIsPlaying()) initSeatData();
  return status;
}

void GameSingleManager::updateRobotBean(GameRoomData& record) {
  const RoomData* room = record.getRoomData();
  const auto* players = record.getPlayerDataArr();
  if (!room || !players) return;
  for (const auto& player : *players) {
    // Beans are only ever raised: with a room amount of 5000, a robot with 3000 gets 5000 and one
    // with 8000 keeps them.
    if (player && player->getUid() != kSelfRobotId && player->getGold() < room->getBean()) {
      player->setGold(room->getBean());
    }
  }
}

// Both ways to start a round share this path; caller only names the entry point in the log. The
// two stop messages go out even when the round then cannot start.
bool GameSingleManager::startRound(const char* caller) {
  sendMsg(EVENT_STOP_AICHAT_MODE);
  sendMsg(EVENT_STOP_GAMEAI);
  const auto& record = getGameRoomData();
  const RoomData* room = record ? record->getRoomData() : nullptr;
  if (!room) {
    print_manager("GameSingleManager:%s without %s", caller, record ? "room data" : "a room record");
    return false;
  }
  // This must come before the players are turned into tables, or the round would start with the
  // robots' old beans.
  updateRobotBean(*record);
  auto seat = gMgr().getSeatManager();
  seat->setRoomData(seatRoomTable(*room));
  pf::Table players = pf::Table::array();
  if (const auto* list = record->getPlayerDataArr()) {
    for (const auto& player : *list) players.push_back(player->toTable());
  }
  const pf::Table gameRoom = {{"room", seatRoomTable(*room)}, {"players", players}};
  sendMsg(ON_SEAT_START, pf::Table{{"data", seat->createSingleGame(kSelfRobotId, gameRoom)}});
  return true;
}

bool GameSingleManager::startGame() { return startRound("startGame"); }

bool GameSingleManager::changeGame() { return startRound("changeGame"); }

// A base of 100 costs 1600 beans when the own player leaves during play. The penalty is worked out
// first because it needs the seat data dropped below.
void GameSingleManager::didExitScene(bool keepRoom) {
  const auto& round = getSeatData();
  if (round && round->getIsPlaying() && round->getIsPlayingWithUid(kSelfRobotId)) {
    const RoomData* room = round->getRoomData();  // the stake of the round walked away from
    const long long penalty = room ? kLeavePenaltyBases * room->getBase() : kLeavePenaltyWithoutRoom;
    gMgr().getUserManager()->addBean(-penalty);
  }
  // Once the record is gone, startRound returns false until a room is entered again; keepRoom
  // allows another round without that.
  if (!keepRoom) setGameRoomData(nullptr);
  forgetSeatData();
  auto seat = gMgr().getSeatManager();
  // The seat manager is shared, so its data is cleared only while it holds a single-play table.
  if (seat->getIsSingle()) seat->setSeatData(nullptr);
}

std::optional<bool> GameSingleManager::requestChat(int uid, const pf::Table& chatData) {
  sendMsg(EVENT_PUBLISH_CHAT, pf::Table{{"uid", uid}, {"chatData", chatData}});
  return true;
}

}  // namespace mj
