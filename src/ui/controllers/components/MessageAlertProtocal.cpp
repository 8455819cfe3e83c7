/*
 * Opens the confirmation for deleting an inbox message; nothing is deleted here, and the dialog
 * carries what its answer needs.
 */
#include "ui/controllers/components/MessageAlertProtocal.h"

#include "services/configs/AlertIdConfig.h"
#include "ui/controllers/ControllerBase.h"

namespace mj {

void MessageAlertProtocal::messageAlertDidClickedDelete(const std::shared_ptr<MessageData>& message) {
  auto alerts = getController().getAlertRootLayer();
  if (!message || !alerts) return;
  auto confirm = alerts->addAlertLayer({{"title", "删除消息"},
                                        {"name", "删除消息"},
                                        {"msg", "是否确认删除此消息？"},
                                        {"alignment", "居中"},
                                        {"leftBtnTitle", "取    消"},
                                        {"leftBtnType", 1},
                                        {"rightBtnTitle", "确    认"},
                                        {"rightBtnType", 2},
                                        {"needCloseBtn", false},
                                        {"enableBack", true},
                                        {"enableOutside", true}});
  // The id and the field below can only be set on a dialog that was really added.
  if (!confirm) return;
  // The number tells this confirmation apart from other dialogs built from the same general
  // layout.
  confirm->setId(AlertId::kDeleteMessage);
  // Only the message's id goes along, so the dialog does not hold on to the message object.
  confirm->setField("messageData", {{"id", message->getId()}});
}

}  // namespace mj
