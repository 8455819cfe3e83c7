#pragma once
#include <cstdint>

#include "ui/uikit/AlertRootLayer.h"

namespace mj {

// The dialogs of friends and their private rooms: deleting a friend, an application to the player's room,
// an invitation into a room, the move into one and a watcher's lost connection.
class PrivateRoomAlertOpeners {
 public:
  explicit PrivateRoomAlertOpeners(AlertRootLayer& alerts) : alerts_(alerts) {}

  NormalAlertLayerPtr showConfirmDeleteFriendAlert(const pf::Table& params, std::int64_t uid);
  AlertLayerBasePtr showVerifyApplicationLayer(const pf::Table& params);
  // An invitation from a sender whose invitation is open restarts that one's count-down instead.
  AlertLayerBasePtr showPrivateInviteAlertLayer(const pf::Table& invitation);
  AlertLayerBasePtr showMoveToPrivateAlertLayer(const pf::Table& params);
  NormalAlertLayerPtr showWatchDisconnectAlertLayer();

 private:
  AlertRootLayer& alerts_;
};

}  // namespace mj
