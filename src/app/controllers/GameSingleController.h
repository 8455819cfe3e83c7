#pragma once
#include "app/controllers/GameControllerBase.h"

namespace mj {

// The controller of the single-play table, standing in until that screen is built. Single play
// needs no server, so it shows no network-error dialog.
class GameSingleController : public GameControllerBase {
 public:
  GameSingleController() : GameControllerBase("GameSingleController", "单机牌桌") {}
  void ctor(const pf::Table& params) override {
    GameControllerBase::ctor(params);
    setNeedShowNetworkError(false);
  }
};

}  // namespace mj
