#pragma once
#include "app/controllers/StandInController.h"

namespace mj {

// The controller of the room picker, standing in until that screen is built.
class RoomController : public StandInController {
 public:
  RoomController() : StandInController("RoomController", "房间") {}
  void ctor(const pf::Table& params) override {
    StandInController::ctor(params);
    setEnableAutoLogin(true);
    setNeedShowNetworkError(false);
  }
};

}  // namespace mj
