#pragma once
#include "ui/controllers/GameOnlineController.h"
#include "ui/scenes/GameSceneBase.h"

namespace mj {

// The scene of the online table.
class GameOnlineScene : public GameSceneBase {
 public:
  GameOnlineScene() : GameSceneBase("GameOnlineScene") {}

 protected:
  void initController(const pf::Table& params) override { addController<GameOnlineController>(params); }
};

}  // namespace mj
