#pragma once
#include "ui/controllers/StandInController.h"

namespace mj {

// The controller of the store, standing in until that screen is built.
class StoreController : public StandInController {
 public:
  StoreController() : StandInController("StoreController", "商城") {}
  void ctor(const pf::Table& params) override {
    StandInController::ctor(params);
    setEnableAutoLogin(true);
  }
};

}  // namespace mj
