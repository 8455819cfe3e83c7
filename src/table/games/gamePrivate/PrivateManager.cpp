#include "table/games/gamePrivate/PrivateManager.h"

#include "services/utils/Log.h"

namespace mj {

bool PrivateManager::requestDealInviteEnterRoom(bool accept, std::int64_t hostId) {
  print_manager("PrivateManager:requestDealInviteEnterRoom %d %lld", accept ? 1 : 0, static_cast<long long>(hostId));
  return true;
}

bool PrivateManager::requestEnterRoom(std::int64_t hostId, int type, int position) {
  print_manager("PrivateManager:requestEnterRoom %lld %d %d", static_cast<long long>(hostId), type, position);
  return true;
}

bool PrivateManager::requestExitRoom() {
  print_manager("PrivateManager:requestExitRoom");
  return true;
}

bool PrivateManager::requestPrivateSettingRoom(std::int64_t uid, std::optional<int> applyFriendAuth,
                                               std::optional<int> enterRoomAuth, bool autopay) {
  print_manager("PrivateManager:requestPrivateSettingRoom %lld %d %d %d", static_cast<long long>(uid),
                applyFriendAuth.value_or(-1), enterRoomAuth.value_or(-1), autopay ? 1 : 0);
  return true;
}

}  // namespace mj
