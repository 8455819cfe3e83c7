/*
 * Looks up the application and its controller on each call; if either is missing, the answer is
 * false or the toast is dropped.
 */
#include "app/GameAppSide.h"

#include "app/GameApp.h"
#include "ui/controllers/GameControllerBase.h"
#include "table/games/GameManagerBase.h"

namespace mj {

bool GameAppSide::hasController() const {
  GameApp* application = gameApp();
  return application && application->getController();
}

bool GameAppSide::isRoundInPlay() const {
  GameApp* application = gameApp();
  // The cast is the table test: another kind of controller gives null, which carries through to
  // false below.
  auto table = application ? std::dynamic_pointer_cast<GameControllerBase>(application->getController()) : nullptr;
  std::shared_ptr<GameManagerBase> game = table ? table->getGameManager() : nullptr;
  return game && game->getIsPlaying();
}

void GameAppSide::showToast(const std::string& text) {
  GameApp* application = gameApp();
  if (!application) return;
  if (auto controller = application->getController()) controller->addToast(text, kToastSeconds);
}

}  // namespace mj
