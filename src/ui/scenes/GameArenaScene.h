#pragma once
#include "ui/controllers/GameArenaController.h"
#include "ui/scenes/GameSceneBase.h"

namespace mj {

// The scene of the arena table.
class GameArenaScene : public GameSceneBase {
 public:
  GameArenaScene() : GameSceneBase("GameArenaScene") {}

 protected:
  void initController(const pf::Table& params) override { addController<GameArenaController>(params); }
};

}  // namespace mj
