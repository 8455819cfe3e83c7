/*
 * Ties the table controller to the single-play manager, which also feeds the root layer.
 */
#include "app/controllers/GameSingleController.h"

#include "app/ManagerRegistry.h"
#include "app/models/gameSingle/GameSingleManager.h"
#include "app/views/game/table/GameSingleRootLayer.h"

namespace mj {

void GameSingleController::ctor(const pf::Table& params) {
  GameControllerBase::ctor(params);
  // Set after the base's ctor, so that nothing done there can override it.
  setNeedShowNetworkError(false);
}

std::shared_ptr<GameManagerBase> GameSingleController::getGameManager() const { return gMgr().getGameSingleManager(); }

std::shared_ptr<SceneRootLayer> GameSingleController::createSceneRootLayer(const pf::Table& /*params*/) {
  auto root = LayerBase::create<GameSingleRootLayer>(getGameManager());
  // The layout is built before the layer is handed out.
  root->initLayout();
  return root;
}

}  // namespace mj
