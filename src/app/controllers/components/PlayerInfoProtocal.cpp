/*
 * Answers the buttons of the player card: adding a friend sends the request at once, deleting goes
 * through a confirm dialog first, and closing hides the card. Without a uid the first two do
 * nothing.
 */
#include "app/controllers/components/PlayerInfoProtocal.h"

#include "app/ManagerRegistry.h"
#include "app/controllers/ControllerBase.h"
#include "app/controllers/components/AlertOpeners.h"
#include "app/models/friend/FriendManager.h"

namespace mj {

void PlayerInfoProtocal::playerInfoAlertLayerClickedAddFriend(PlayerInfoAlertLayerBase& card) {
  const auto uid = card.getUid();
  if (!uid) return;
  gMgr().getFriendManager()->requestFriendApplyAdd(*uid, card.getNickname(), card.getIsRobot());
}

void PlayerInfoProtocal::playerInfoAlertLayerClickedDelFriend(PlayerInfoAlertLayerBase& card) {
  const auto uid = card.getUid();
  if (!uid) return;
  // The confirm dialog belongs to AlertOpeners, so the alert layer is cast to it; a missing layer
  // or one of another type gives null and no dialog.
  auto* alerts = dynamic_cast<AlertOpeners*>(getController().getAlertRootLayer().get());
  if (alerts) alerts->showConfirmDeleteFriendAlert(pf::Table{{"nickname", card.getNickname()}}, *uid);
}

void PlayerInfoProtocal::playerInfoAlertLayerClickedClose(PlayerInfoAlertLayerBase& card) { card.hide(false); }

}  // namespace mj
