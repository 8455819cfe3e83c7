#pragma once
#include <optional>
#include <string>

#include "services/models/st/STContext.h"

namespace mj {

// What the statistics read of the running app, where the app knows it: the running scene, the
// player's gold and diamonds, the login, the seat driver's room, the luck line and the socket's
// heartbeat, the arena, the ranked-match profile, the private room and the card friends; settled
// rounds go on to the luck line.
class GameAppSTContext : public STContext {
 public:
  std::optional<std::int64_t> getGold() const override;
  std::optional<std::int64_t> getDiamond() const override;
  std::string getSceneName() const override;
  bool getIsLogin() const override;
  std::int64_t getCurrentRoomId() const override;
  std::optional<bool> getNetDelayStatus() const override;
  // The luck line's K and today's settled games.
  pf::Table getK() const override;
  pf::Table getTodayGameCount() const override;
  pf::Table getArenaGameInfo() const override;
  // The round the player is signed up for and his rank.
  pf::Table getRankmatchProfile() const override;
  std::optional<std::int64_t> getPrivateHallOwe() const override;
  pf::Table getPrivateHostId() const override;
  pf::Table getPrivateCurGameInfo() const override;
  std::optional<std::int64_t> getCardFriendCount() const override;
  void didSettle(int winStatus, std::int64_t goldBefore, std::int64_t deltaGold, const pf::Table& roomData) override;
};

}  // namespace mj
