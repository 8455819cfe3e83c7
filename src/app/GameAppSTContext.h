#pragma once
#include <optional>
#include <string>

#include "app/models/st/STContext.h"

namespace mj {

// What the statistics read of the running app, where the app knows it: the running scene, the
// login, the seat driver's room and the socket's heartbeat. Gold, the arena, ranked matches and
// private rooms stay absent until their managers exist.
class GameAppSTContext : public STContext {
 public:
  std::string getSceneName() const override;
  bool getIsLogin() const override;
  std::int64_t getCurrentRoomId() const override;
  std::optional<bool> getNetDelayStatus() const override;
};

}  // namespace mj
