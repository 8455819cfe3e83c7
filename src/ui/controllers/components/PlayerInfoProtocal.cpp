/*
 * Turns the buttons of a player card into friend operations: adding goes straight to the friend
 * manager, while deleting only opens a confirmation.
 */
#include "ui/controllers/components/PlayerInfoProtocal.h"

#include "services/ManagerRegistry.h"
#include "ui/controllers/ControllerBase.h"
#include "ui/views/private/PrivateRoomAlertOpeners.h"
#include "services/models/friend/FriendManager.h"

namespace mj {

// The id is optional, so it is tested before use; without it the press has no effect.
void PlayerInfoProtocal::playerInfoAlertLayerClickedAddFriend(PlayerInfoAlertLayerBase& card) {
  if (const auto uid = card.getUid()) addFriend(*uid, card.getNickname(), card.getIsRobot());
}

void PlayerInfoProtocal::playerInfoAlertLayerClickedDelFriend(PlayerInfoAlertLayerBase& card) {
  if (const auto uid = card.getUid()) deleteFriend(*uid, card.getNickname());
}

void PlayerInfoProtocal::playerInfoAlertLayerClickedClose(PlayerInfoAlertLayerBase& card) { card.hide(false); }

void PlayerInfoProtocal::addFriend(std::int64_t uid, const std::string& nickname, bool isRobot) {
  gMgr().getFriendManager()->requestFriendApplyAdd(uid, nickname, isRobot);
}

// The id is handed to the dialog along with the nickname, because nothing is kept here for the
// later answer. Without an alert layer nothing happens.
void PlayerInfoProtocal::deleteFriend(std::int64_t uid, const std::string& nickname) {
  if (const auto alerts = getController().getAlertRootLayer()) {
    PrivateRoomAlertOpeners(*alerts).showConfirmDeleteFriendAlert(pf::Table{{"nickname", nickname}}, uid);
  }
}

}  // namespace mj
