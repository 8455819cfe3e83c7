#pragma once
#include "ui/controllers/components/ControllerComponent.h"
#include "ui/uikit/AlertLayerBase.h"
#include "platform/base/Table.h"

namespace mj {

// Sends the table chat of the chat dialog, at most one message per 3 s; the throttle is the
// controller's flag, so it ends with the table screen. The request names the sender (the player's
// own id), as the locally run games re-deliver it as the chat's sender. Attached by the table
// controllers.
class ChatAlertLayerProtocal : public ControllerComponent {
 public:
  static constexpr float kChatInterval = 3;

  ChatAlertLayerProtocal() : ControllerComponent("ChatAlertLayerProtocal") {}

  void chatAlertLayerSendChatData(AlertLayerBase& alert, const pf::Table& chat);
};

}  // namespace mj
