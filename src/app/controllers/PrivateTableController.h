#pragma once
#include "app/controllers/StandInController.h"

namespace mj {

// The controller of the private-room table, standing in until that screen is built.
class PrivateTableController : public StandInController {
 public:
  PrivateTableController() : StandInController("PrivateTableController", "私人房牌桌") {}
  void ctor(const pf::Table& params) override {
    StandInController::ctor(params);
    setEnableAutoLogin(true);
  }
};

}  // namespace mj
