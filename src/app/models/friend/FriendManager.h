#pragma once
#include "app/models/base/ManagerBase.h"

namespace mj {

// Friends. Not built yet: the login's requests for the friend and application lists are only logged.
class FriendManager : public ManagerBase {
 public:
  virtual void requestFriendList();
  virtual void requestFriendApplyList();
};

}  // namespace mj
