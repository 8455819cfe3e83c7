#pragma once
#include "platform/base/Table.h"
#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/ViewTarget.h"

namespace mj {

// What the chat dialog's target does with a message the player sends (a chat record); a dialog
// whose target lacks it closes instead of sending.
class ChatAlertTarget : public virtual ViewTarget {
 public:
  virtual void chatAlertLayerSendChatData(AlertLayerBase& alert, const pf::Table& chat) = 0;
};

}  // namespace mj
