#pragma once
#include "app/controllers/GameControllerBase.h"

namespace mj {

// The controller of the online table, standing in until that screen is built.
class GameOnlineController : public GameControllerBase {
 public:
  GameOnlineController() : GameControllerBase("GameOnlineController", "牌桌") {}
  void ctor(const pf::Table& params) override {
    GameControllerBase::ctor(params);
    setEnableAutoLogin(true);
  }
};

}  // namespace mj
