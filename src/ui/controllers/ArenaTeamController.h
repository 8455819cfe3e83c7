#pragma once
#include "ui/controllers/StandInController.h"

namespace mj {

// The controller of the arena team screen, standing in until that screen is built.
class ArenaTeamController : public StandInController {
 public:
  ArenaTeamController() : StandInController("ArenaTeamController", "竞技场队伍") {}
  void ctor(const pf::Table& params) override {
    StandInController::ctor(params);
    setEnableAutoLogin(true);
  }
};

}  // namespace mj
