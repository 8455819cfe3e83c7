#pragma once
#include "ui/uikit/ViewTarget.h"

namespace mj {

// A screen whose content shows guides of its own besides the step guide: a table shows the
// first-time pages of its rule variant.
class OwnGuideScreen : public virtual ViewTarget {
 public:
  virtual bool isOwnGuideShowing() const = 0;
};

// Whether a guide covers a screen's dialogs: the screen's step guide, or a guide of the screen's
// own. A dialog that counts down waits while one does, since the player cannot see it.
class GuideCover {
 public:
  static bool covers(const ViewTarget* screen);
  // The current screen's.
  static bool coversCurrent();
};

}  // namespace mj
