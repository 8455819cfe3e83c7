#pragma once
#include <cstdint>
#include <string>

#include "services/models/base/ManagerBase.h"

namespace mj {

// Friends. Not built yet: the login's requests for the friend and application lists are only logged,
// and a friend application is not sent.
class FriendManager : public ManagerBase {
 public:
  // Its red point: nothing is unread until the feature is built.
  virtual bool getIsHasUnread() { return false; }
  virtual int getUnreadNum() { return 0; }
  virtual void requestFriendList();
  virtual void requestFriendApplyList();
  // Asks the server to send the player of that id a friend application.
  virtual void requestFriendApplyAdd(std::int64_t uid, const std::string& nickname, bool isRobot);
  // Removes the friend of that id; only logged here.
  virtual void requestFriendDelete(std::int64_t uid);
};

}  // namespace mj
