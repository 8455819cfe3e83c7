#include "ui/controllers/components/ChatAlertLayerProtocal.h"

#include "services/configs/ToastIdConfig.h"
#include "ui/controllers/GameControllerBase.h"
#include "table/games/GameManagerBase.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/VKData.h"
#include "ui/views/ToastRootLayer.h"

namespace mj {
namespace {

void toastById(ControllerBase& controller, int id) {
  if (auto toasts = controller.getToastRootLayer()) toasts->addToastByConfigId(id);
}

}  // namespace

void ChatAlertLayerProtocal::chatAlertLayerSendChatData(AlertLayerBase& alert, const pf::Table& chat) {
  ControllerBase& controller = getController();
  const pf::Table chatOn = VKData().value(kChatState, pf::Table(true));
  if (chatOn.is_boolean() && !chatOn.get<bool>()) return toastById(controller, ToastId::kDidCloseChat);
  if (controller.getDisableChat()) return toastById(controller, ToastId::kChatTooFast);

  controller.setDisableChat(true);
  controller.scheduleOnce([&controller] { controller.setDisableChat(false); }, kChatInterval);
  if (auto* table = dynamic_cast<GameControllerBase*>(&controller)) {
    if (auto manager = table->getGameManager()) {
      const pf::Table uid = VKData().value(kUid, pf::Table());
      manager->requestChat(uid.is_number() ? uid.get<int>() : 0, chat);
    }
  }
  alert.hide(true);
}

}  // namespace mj
