#include "ui/controllers/GameControllerBase.h"

#include "ui/controllers/components/PlayerInfoProtocal.h"
#include "ui/views/friend/PlayerInfoAlertLayer.h"

namespace mj {

// The card has already hidden itself; the controller's player-card component does the rest.
void GameControllerBase::playerInfoAlertClickedAddFriend(PlayerInfoAlertLayer& card) {
  const auto uid = card.getUid();
  auto* component = findComponent<PlayerInfoProtocal>();
  if (uid && component) component->addFriend(*uid, card.getNickname(), card.getIsRobot());
}

void GameControllerBase::playerInfoAlertClickedDelFriend(PlayerInfoAlertLayer& card) {
  const auto uid = card.getUid();
  auto* component = findComponent<PlayerInfoProtocal>();
  if (uid && component) component->deleteFriend(*uid, card.getNickname());
}

}  // namespace mj
