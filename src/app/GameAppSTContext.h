#pragma once
#include <optional>
#include <string>

#include "app/models/st/STContext.h"

namespace mj {

// What the statistics read of the running app, where the app knows it: the running scene, the
// player's gold and diamonds, the login, the seat driver's room and the socket's heartbeat. The
// arena, ranked matches and private rooms stay absent until their managers exist.
class GameAppSTContext : public STContext {
 public:
  std::optional<std::int64_t> getGold() const override;
  std::optional<std::int64_t> getDiamond() const override;
  std::string getSceneName() const override;
  bool getIsLogin() const override;
  std::int64_t getCurrentRoomId() const override;
  std::optional<bool> getNetDelayStatus() const override;
};

}  // namespace mj
