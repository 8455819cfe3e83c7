#pragma once
#include "app/controllers/StandInController.h"

namespace mj {

// The controller of the variant chooser, standing in until that screen is built.
class ChooseMjModeController : public StandInController {
 public:
  ChooseMjModeController() : StandInController("ChooseMjModeController", "选择玩法") {}
  void ctor(const pf::Table& params) override {
    StandInController::ctor(params);
    setEnableAutoLogin(true);
  }
};

}  // namespace mj
