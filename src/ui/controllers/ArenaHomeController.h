#pragma once
#include "ui/controllers/StandInController.h"

namespace mj {

// The controller of the arena home screen, standing in until that screen is built.
class ArenaHomeController : public StandInController {
 public:
  ArenaHomeController() : StandInController("ArenaHomeController", "竞技场") {}
  void ctor(const pf::Table& params) override {
    StandInController::ctor(params);
    setEnableAutoLogin(true);
  }
};

}  // namespace mj
