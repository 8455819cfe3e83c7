#include "table/games/gamePrivate/CardFriendManager.h"

#include "services/utils/Log.h"

namespace mj {

void CardFriendManager::requestDealApplyCardFriend(std::int64_t applicant, bool applyFriend, bool enterRoom) {
  print_manager("CardFriendManager:requestDealApplyCardFriend %lld %d %d", static_cast<long long>(applicant),
                applyFriend ? 1 : 0, enterRoom ? 1 : 0);
}

}  // namespace mj
