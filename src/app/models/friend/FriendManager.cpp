/*
 * Logs the two list requests by name; nothing is sent and no result is kept.
 */
#include "app/models/friend/FriendManager.h"

#include "app/utils/Log.h"

namespace mj {

void FriendManager::requestFriendList() {
  print_manager("FriendManager:requestFriendList");
}

void FriendManager::requestFriendApplyList() {
  print_manager("FriendManager:requestFriendApplyList");
}

}  // namespace mj
