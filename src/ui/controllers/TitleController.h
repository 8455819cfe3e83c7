#pragma once
#include "ui/controllers/ScreenNameController.h"

namespace mj {

// The controller of the title screen, standing in until that screen is built.
class TitleController : public ScreenNameController {
 public:
  TitleController() : ScreenNameController("TitleController", "称号") {}
};

}  // namespace mj
