#pragma once
#include "app/controllers/components/ControllerComponent.h"

namespace mj {

// Runs the event actions that views and pushes ask for.
// Attached to every controller; it offers no operation yet.
class ActionProtocal : public ControllerComponent {
 public:
  ActionProtocal() : ControllerComponent("ActionProtocal") {}
};

}  // namespace mj
