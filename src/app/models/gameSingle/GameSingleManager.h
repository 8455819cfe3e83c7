#pragma once
#include <optional>
#include <vector>

#include "app/models/base/GameManagerBase.h"

namespace mj {

// The single-play mode manager: rooms are measured in beans, the other seats are robots, and the
// game is dealt locally and announced as the start push.
class GameSingleManager : public GameManagerBase {
 public:
  // Robot uids of a room: the room with place k in its hall seats -(1000 + k), -(1006 + k) and
  // -(1012 + k); a two-seat room takes the first.
  static std::vector<int> robotIdsOfRoom(const RoomData& room);

  // With a game room: deals a local game of its variant and sends it as "ON_SEAT_START"; true.
  // False without a game room.
  bool startGame();

 protected:
  std::optional<long long> getPlayerGold() override;
  void setUpRoom(const RoomData& room) override;
};

}  // namespace mj
