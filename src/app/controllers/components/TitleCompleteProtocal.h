#pragma once
#include "app/controllers/components/ControllerComponent.h"

namespace mj {

// Answers the dialog of a gained title (confirm, share, close).
// Attached to every controller; it offers no operation yet.
class TitleCompleteProtocal : public ControllerComponent {
 public:
  TitleCompleteProtocal() : ControllerComponent("TitleCompleteProtocal") {}
};

}  // namespace mj
