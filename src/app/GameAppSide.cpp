#include "app/GameAppSide.h"

#include "app/GameApp.h"
#include "app/controllers/ControllerBase.h"

namespace mj {

bool GameAppSide::hasController() const {
  GameApp* application = app();
  return application && application->getController();
}

void GameAppSide::showToast(const std::string& text) {
  GameApp* application = app();
  if (!application) return;
  if (auto controller = application->getController()) controller->addToast(text, kToastSeconds);
}

}  // namespace mj
