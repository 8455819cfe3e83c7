#pragma once
#include "app/controllers/StandInController.h"

namespace mj {

// The controller of the bag, standing in until that screen is built.
class BagController : public StandInController {
 public:
  BagController() : StandInController("BagController", "背包") {}
  void ctor(const pf::Table& params) override {
    StandInController::ctor(params);
    setEnableAutoLogin(true);
  }
};

}  // namespace mj
