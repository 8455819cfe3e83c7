#pragma once
#include "ui/controllers/StandInController.h"

namespace mj {

// The controller of the award screen, standing in until that screen is built.
class GainController : public StandInController {
 public:
  GainController() : StandInController("GainController", "领奖") {}
};

}  // namespace mj
