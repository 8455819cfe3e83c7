#pragma once
#include "ui/controllers/GameSingleController.h"
#include "ui/scenes/GameSceneBase.h"

namespace mj {

// The scene of the single-play table.
class GameSingleScene : public GameSceneBase {
 public:
  GameSingleScene() : GameSceneBase("GameSingleScene") {}

 protected:
  void initController(const pf::Table& params) override { addController<GameSingleController>(params); }
};

}  // namespace mj
