#pragma once
#include "ui/controllers/StandInController.h"

namespace mj {

// The controller of the activity details screen, standing in until that screen is built.
class ActivityDetailsController : public StandInController {
 public:
  ActivityDetailsController() : StandInController("ActivityDetailsController", "活动详情") {}
  void ctor(const pf::Table& params) override {
    StandInController::ctor(params);
    setEnableAutoLogin(true);
  }
};

}  // namespace mj
