#pragma once
#include "app/controllers/components/ControllerComponent.h"

namespace mj {

// Answers the dialog of a completed achievement (confirm, share, close).
// Attached to every controller; it offers no operation yet.
class AchievementCompleteProtocal : public ControllerComponent {
 public:
  AchievementCompleteProtocal() : ControllerComponent("AchievementCompleteProtocal") {}
};

}  // namespace mj
