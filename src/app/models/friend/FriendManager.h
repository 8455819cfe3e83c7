#pragma once
#include <cstdint>
#include <string>

#include "app/models/base/ManagerBase.h"

namespace mj {

// The player's friends. The friend requests come with the friends screens; until then an
// application is not sent.
class FriendManager : public ManagerBase {
 public:
  // Asks the server to send the player of that id a friend application.
  virtual void requestFriendApplyAdd(std::int64_t uid, const std::string& nickname, bool isRobot);
};

}  // namespace mj
