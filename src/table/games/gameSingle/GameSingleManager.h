#pragma once
#include <optional>
#include <vector>

#include "table/games/GameManagerBase.h"
#include "platform/base/Table.h"

namespace mj {

// The single-play mode manager: the player plays the robots of the chosen room on the device, for
// beans instead of gold. It seats the player with the room's robots, starts each round as a local
// game announced under the start push's name, and takes 16 times the base in beans when the player
// walks away from a round still in play.
class GameSingleManager : public GameManagerBase {
 public:
  // Beans a robot sits with when its room names none.
  static constexpr long long kDefaultRobotBean = 10000;
  // Beans taken for leaving a running round, in bases; the amount without a room.
  static constexpr long long kLeavePenaltyBases = 16;
  static constexpr long long kLeavePenaltyWithoutRoom = 1000;

  // The robots a room seats: its first (seats - 1) robots in row order.
  static std::vector<int> robotIdsOfRoom(const RoomData& room);

  std::optional<int> getModeType() const override;
  std::optional<int> getQuickEnterHallId() const override { return 11; }
  EntryResult enterRoomWithData(const RoomData* room, bool checkGold) override;
  // Deals a local round for the room record's players and sends it as "ON_SEAT_START"; false without
  // a room record or its room data.
  bool startGame() override;
  bool changeGame() override;
  void didExitScene(bool keepRoom = false) override;
  // Chat never leaves the device: it is shown at once.
  std::optional<bool> requestChat(int uid, const pf::Table& chatData) override;

  // The seated players of a room, the player first, each with its direction; none without robots.
  std::optional<pf::Table> createSinglePlayerArr(const RoomData* room);
  // Every robot of the record below the room's bean amount gets exactly that amount.
  void updateRobotBean(GameRoomData& record);

 private:
  bool startRound(const char* caller);
};

}  // namespace mj
