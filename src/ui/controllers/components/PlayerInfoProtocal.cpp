#include "ui/controllers/components/PlayerInfoProtocal.h"

#include "services/ManagerRegistry.h"
#include "ui/controllers/ControllerBase.h"
#include "ui/controllers/components/AlertOpeners.h"
#include "services/models/friend/FriendManager.h"

namespace mj {

void PlayerInfoProtocal::playerInfoAlertLayerClickedAddFriend(PlayerInfoAlertLayerBase& card) {
  const auto uid = card.getUid();
  if (!uid) return;
  gMgr().getFriendManager()->requestFriendApplyAdd(*uid, card.getNickname(), card.getIsRobot());
}

void PlayerInfoProtocal::playerInfoAlertLayerClickedDelFriend(PlayerInfoAlertLayerBase& card) {
  const auto uid = card.getUid();
  if (!uid) return;
  auto* alerts = dynamic_cast<AlertOpeners*>(getController().getAlertRootLayer().get());
  if (alerts) alerts->showConfirmDeleteFriendAlert(pf::Table{{"nickname", card.getNickname()}}, *uid);
}

void PlayerInfoProtocal::playerInfoAlertLayerClickedClose(PlayerInfoAlertLayerBase& card) { card.hide(false); }

}  // namespace mj
