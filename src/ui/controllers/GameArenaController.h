#pragma once
#include "ui/controllers/GameControllerBase.h"

namespace mj {

// The controller of the arena table, standing in until that screen is built.
class GameArenaController : public GameControllerBase {
 public:
  GameArenaController() : GameControllerBase("GameArenaController", "竞技场牌桌") {}
};

}  // namespace mj
