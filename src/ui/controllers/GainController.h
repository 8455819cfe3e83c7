#pragma once
#include "ui/controllers/ScreenNameController.h"

namespace mj {

// The controller of the award screen, standing in until that screen is built.
class GainController : public ScreenNameController {
 public:
  GainController() : ScreenNameController("GainController", "领奖") {}
};

}  // namespace mj
