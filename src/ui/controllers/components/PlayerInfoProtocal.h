#pragma once
#include <cstdint>
#include <string>

#include "ui/controllers/components/ControllerComponent.h"
#include "ui/views/friend/PlayerInfoAlertLayerBase.h"

namespace mj {

// Answers the player cards' friend buttons. Adding and deleting leave the card open; a card whose
// player's data has not arrived (no id) does neither.
class PlayerInfoProtocal : public ControllerComponent {
 public:
  PlayerInfoProtocal() : ControllerComponent("PlayerInfoProtocal") {}

  virtual void playerInfoAlertLayerClickedAddFriend(PlayerInfoAlertLayerBase& card);
  virtual void playerInfoAlertLayerClickedDelFriend(PlayerInfoAlertLayerBase& card);
  virtual void playerInfoAlertLayerClickedClose(PlayerInfoAlertLayerBase& card);

  // A friend application to the player; the robot flag is told to the statistics.
  void addFriend(std::int64_t uid, const std::string& nickname, bool isRobot);
  // The confirmation of the deletion, whose confirmation sends it.
  void deleteFriend(std::int64_t uid, const std::string& nickname);
};

}  // namespace mj
