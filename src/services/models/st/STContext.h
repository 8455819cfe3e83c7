#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/Table.h"

namespace mj {

// The values that the statistics read of other features: the player's gold and diamonds, the
// running scene, the login, the current room, the luck line, the socket's heartbeat, the arena
// table, the ranked match and the private room. The application binds an implementation over its
// managers; each answer defaults to "absent", as before those managers exist.
class STContext {
 public:
  virtual ~STContext() = default;
  virtual std::optional<std::int64_t> getGold() const { return std::nullopt; }
  virtual std::optional<std::int64_t> getDiamond() const { return std::nullopt; }
  // Class name of the running scene.
  virtual std::string getSceneName() const { return "UNKNOWN"; }
  virtual bool getIsLogin() const { return false; }
  // getApnTypeName of the native bridge.
  virtual std::string getNetworkName() const;
  // Room id of the seat manager's room, 0 when none.
  virtual std::int64_t getCurrentRoomId() const { return 0; }
  virtual pf::Table getTodayGameCount() const { return nullptr; }
  virtual pf::Table getK() const { return nullptr; }
  // Whether the last heartbeat check saw a heartbeat; none before the first check.
  virtual std::optional<bool> getNetDelayStatus() const { return std::nullopt; }
  // {arenaId, roomId, roomBase, groupId, gameId, matchGold} of the player's arena table.
  virtual pf::Table getArenaGameInfo() const { return pf::Table::object(); }
  // {roundId, rank} of the ranked-match profile.
  virtual pf::Table getRankmatchProfile() const { return pf::Table::object(); }
  virtual std::optional<std::int64_t> getPrivateHallOwe() const { return std::nullopt; }
  virtual pf::Table getPrivateHostId() const { return nullptr; }
  // {gameId, roundId} of the private room's current game, none while there is none.
  virtual pf::Table getPrivateCurGameInfo() const { return nullptr; }
  virtual std::optional<std::int64_t> getCardFriendCount() const { return std::nullopt; }
  // Hands a settled round outside private rooms to the luck line of the robot AI.
  virtual void didSettle(int /*winStatus*/, std::int64_t /*goldBefore*/, std::int64_t /*deltaGold*/,
                         const pf::Table& /*roomData*/) {}
};

void bindSTContext(std::shared_ptr<STContext> context);
// Whether an implementation is bound (the defaults answer otherwise).
bool isSTContextBound();
STContext& getSTContext();

}  // namespace mj
