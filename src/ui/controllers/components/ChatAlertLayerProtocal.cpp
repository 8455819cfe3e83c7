/*
 * Checks whether the player may chat, then sends the message through the table's game manager and
 * closes the dialog. A message stopped by the chat setting or the throttle only gives a toast: the
 * dialog stays open and no new waiting time starts.
 */
#include "ui/controllers/components/ChatAlertLayerProtocal.h"

#include "services/configs/ToastIdConfig.h"
#include "ui/controllers/GameControllerBase.h"
#include "table/games/GameManagerBase.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/VKData.h"
#include "ui/views/ToastRootLayer.h"
#include "ui/views/game/chat/ChatAlertLayer.h"

namespace mj {
namespace {

void toastById(ControllerBase& controller, int id) {
  if (auto toasts = controller.getToastRootLayer()) toasts->addToastByConfigId(id);
}

// The dialog's sender, which names the seat whose head shows the bubble; the own seat without one.
int senderOf(const AlertLayerBase& alert, const GameManagerBase& manager) {
  const auto* dialog = dynamic_cast<const ChatAlertLayer*>(&alert);
  return dialog ? dialog->getUid() : manager.getSelfUid();
}

}  // namespace

void ChatAlertLayerProtocal::chatAlertLayerSendChatData(AlertLayerBase& alert, const pf::Table& chat) {
  ControllerBase& controller = getController();
  // Chat counts as on when nothing is stored, and only a stored boolean false turns it off.
  const pf::Table chatOn = VKData().value(kChatState, pf::Table(true));
  if (chatOn.is_boolean() && !chatOn.get<bool>()) return toastById(controller, ToastId::kDidCloseChat);
  if (controller.getDisableChat()) return toastById(controller, ToastId::kChatTooFast);

  // The throttle starts before the send. After a message at 0 s, one at 2 s gets the too-fast
  // toast, and the flag clears at about 3 s.
  controller.setDisableChat(true);
  controller.scheduleOnce([&controller] { controller.setDisableChat(false); }, kChatInterval);
  if (auto* table = dynamic_cast<GameControllerBase*>(&controller)) {
    if (auto manager = table->getGameManager()) manager->requestChat(senderOf(alert, *manager), chat);
  }
  alert.hide(true);
}

}  // namespace mj
