#pragma once
#include <cstdint>

#include "services/models/base/ManagerBase.h"

namespace mj {

// The card friends. Not built yet: the list is never full and the answers to applications are only
// logged.
class CardFriendManager : public ManagerBase {
 public:
  virtual bool isMaxCarFriendCount() const { return false; }
  // Answers an applicant: to become card friends, and to let him into the room.
  virtual void requestDealApplyCardFriend(std::int64_t applicant, bool applyFriend, bool enterRoom);
};

}  // namespace mj
