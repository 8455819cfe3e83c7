#pragma once
#include "app/controllers/GameControllerBase.h"

namespace mj {

// The controller of the single-play table: the table base over the single-play mode manager.
// Single play needs no server, so it shows no network-error dialog.
class GameSingleController : public GameControllerBase {
 public:
  GameSingleController() : GameControllerBase("GameSingleController", "") {}
  void ctor(const pf::Table& params) override;
  std::shared_ptr<GameManagerBase> getGameManager() const override;

 protected:
  std::shared_ptr<SceneRootLayer> createSceneRootLayer(const pf::Table& params) override;
};

}  // namespace mj
