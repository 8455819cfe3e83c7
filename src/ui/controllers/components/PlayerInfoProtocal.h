#pragma once
#include "ui/controllers/components/ControllerComponent.h"
#include "ui/views/friend/PlayerInfoAlertLayerBase.h"

namespace mj {

// Answers the player card opened from the leaderboards. Adding and deleting leave the card open;
// a card whose player's data has not arrived (no id) does neither.
class PlayerInfoProtocal : public ControllerComponent {
 public:
  PlayerInfoProtocal() : ControllerComponent("PlayerInfoProtocal") {}

  virtual void playerInfoAlertLayerClickedAddFriend(PlayerInfoAlertLayerBase& card);
  virtual void playerInfoAlertLayerClickedDelFriend(PlayerInfoAlertLayerBase& card);
  virtual void playerInfoAlertLayerClickedClose(PlayerInfoAlertLayerBase& card);
};

}  // namespace mj
