#include "app/models/friend/FriendManager.h"

namespace mj {

void FriendManager::requestFriendApplyAdd(std::int64_t, const std::string&, bool) {}

}  // namespace mj
