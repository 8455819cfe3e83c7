#pragma once

namespace mj {

class ControllerBase;

// Whether a guide covers a screen's dialogs: the screen's step guide, or on a table the first-time
// pages of its rule variant. A dialog that counts down waits while one does, since the player
// cannot see it.
class GuideCover {
 public:
  static bool covers(const ControllerBase* controller);
  // The current screen's.
  static bool coversCurrent();
};

}  // namespace mj
