#pragma once
#include <memory>

#include "ui/controllers/components/ControllerComponent.h"
#include "services/models/message/MessageData.h"
#include "ui/uikit/AlertLayerBase.h"

namespace mj {

// Answers the inbox: deleting a message asks first, taking an award asks the server. Attached by the
// home controller.
class MessageAlertProtocal : public ControllerComponent {
 public:
  MessageAlertProtocal() : ControllerComponent("MessageAlertProtocal") {}

  // The delete confirmation of the message (number kDeleteMessage, the message's record attached as
  // `messageData`); nothing without a message.
  void messageAlertDidClickedDelete(const std::shared_ptr<MessageData>& message);
  void messageAlertDidClickedClose(AlertLayerBase& alert) { alert.hide(true); }
};

}  // namespace mj
