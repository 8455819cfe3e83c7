#pragma once
#include "ui/controllers/StandInController.h"

namespace mj {

// The controller of the private-room hall, standing in until that screen is built.
class PrivateHallController : public StandInController {
 public:
  PrivateHallController() : StandInController("PrivateHallController", "私人房大厅") {}
};

}  // namespace mj
