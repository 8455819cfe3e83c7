#include "services/models/friend/FriendManager.h"

#include "services/utils/Log.h"

namespace mj {

void FriendManager::requestFriendList() {
  print_manager("FriendManager:requestFriendList");
}

void FriendManager::requestFriendApplyList() {
  print_manager("FriendManager:requestFriendApplyList");
}

void FriendManager::requestFriendApplyAdd(std::int64_t uid, const std::string&, bool) {
  print_manager("FriendManager:requestFriendApplyAdd %lld", static_cast<long long>(uid));
}

void FriendManager::requestFriendDelete(std::int64_t uid) {
  print_manager("FriendManager:requestFriendDelete %lld", static_cast<long long>(uid));
}

}  // namespace mj
