#include "ui/controllers/PrivateTableController.h"

#include "ui/AppContext.h"
#include "services/ManagerRegistry.h"
#include "table/games/gamePrivate/PrivateManager.h"

namespace mj {

bool PrivateTableController::doRequestExitRoom() {
  if (!checkNetword()) return false;
  auto rooms = gMgr().getPrivateManager();
  if (!rooms->requestExitRoom()) return false;
  rooms->initSeatData();
  clearAllScene();
  if (AppContext* application = app()) application->enterScene("PrivateHallScene");
  return true;
}

}  // namespace mj
