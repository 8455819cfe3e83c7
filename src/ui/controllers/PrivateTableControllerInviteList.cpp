// The host's invite list at the private table, kept up to date while it is open.
#include "ui/controllers/PrivateTableController.h"

#include "services/configs/AlertIdConfig.h"
#include "table/games/gamePrivate/PrivateManager.h"
#include "ui/views/private/PrivateAlertRootLayer.h"
#include "ui/views/private/table/InviteListViewAlertLayer.h"

namespace mj {

void PrivateTableController::reloadInviteListView() {
  const auto alerts = getPrivateAlertRootLayer();
  const auto rooms = getPrivateManager();
  if (!alerts || !rooms) return;
  // Whoever entered, left or changed seats, the list is made afresh: the seated drop out, and the
  // onlookers here are seated rather than invited.
  auto list = std::dynamic_pointer_cast<InviteListViewAlertLayer>(alerts->getAlertLayerWithId(AlertId::kPrivateInviteList));
  if (list) list->reloadListView(rooms->getInvitedList());
}

}  // namespace mj
