#pragma once
#include "ui/controllers/StandInController.h"

namespace mj {

// The controller of the title screen, standing in until that screen is built.
class TitleController : public StandInController {
 public:
  TitleController() : StandInController("TitleController", "称号") {}
};

}  // namespace mj
