/*
 * Turns the table layer's screen requests into calls on the current controller, looked up afresh
 * each time. With no controller the actions do nothing and the table questions answer false.
 */
#include "app/GameAppTableScreenHost.h"

#include "app/GameApp.h"
#include "ui/controllers/GameArenaController.h"
#include "ui/controllers/GameControllerBase.h"
#include "ui/views/LoadingRootLayer.h"

namespace mj {
namespace {

// One null result covers both a missing controller and a missing loading layer.
std::shared_ptr<LoadingRootLayer> currentLoading() {
  auto controller = currentController();
  return controller ? controller->getLoadingRootLayer() : nullptr;
}

}  // namespace

void GameAppTableScreenHost::showRestoreLoading() {
  if (auto loading = currentLoading()) loading->showRestoreLoading();
}

void GameAppTableScreenHost::hideLoading() {
  if (auto loading = currentLoading()) loading->hideLoading();
}

// Reads a shared flag, not the current layer, so the answer does not depend on which controller is
// current.
bool GameAppTableScreenHost::isRestoreLoading() { return kRestoreLoading; }

bool GameAppTableScreenHost::isTableShown() {
  return std::dynamic_pointer_cast<GameControllerBase>(currentController()) != nullptr;
}

bool GameAppTableScreenHost::isArenaTableShown() {
  return std::dynamic_pointer_cast<GameArenaController>(currentController()) != nullptr;
}

void GameAppTableScreenHost::enterTable(int mode, bool needGuide) {
  if (auto controller = currentController()) controller->enterTable(mode, needGuide);
}

std::optional<double> GameAppTableScreenHost::getLoginEnterBgTime() {
  GameApp* application = gameApp();
  // nullopt means no application; 0 means it has not yet gone to the background while logged in.
  return application ? std::optional<double>(application->getLoginEnterBgTime()) : std::nullopt;
}

}  // namespace mj
