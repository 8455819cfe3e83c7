#include "ui/controllers/PrivateTableController.h"

#include "app/GameApp.h"
#include "services/ManagerRegistry.h"
#include "table/games/gamePrivate/PrivateManager.h"

namespace mj {

bool PrivateTableController::doRequestExitRoom() {
  if (!checkNetword()) return false;
  auto rooms = gMgr().getPrivateManager();
  if (!rooms->requestExitRoom()) return false;
  rooms->initSeatData();
  clearAllScene();
  if (GameApp* application = app()) application->enterScene("PrivateHallScene");
  return true;
}

}  // namespace mj
