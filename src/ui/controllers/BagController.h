#pragma once
#include "ui/controllers/StandInController.h"

namespace mj {

// The controller of the bag, standing in until that screen is built. It already answers the bag's
// views and item dialogs through its components.
class BagController : public StandInController {
 public:
  BagController() : StandInController("BagController", "背包") {}
  void ctor(const pf::Table& params) override {
    StandInController::ctor(params);
    setEnableAutoLogin(true);
  }

 protected:
  // The base's components, then the bag's eight.
  void initComponent(const pf::Table& params) override;
};

}  // namespace mj
