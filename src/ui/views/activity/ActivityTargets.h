#pragma once
#include "ui/uikit/ViewTarget.h"

namespace mj {

// A screen whose menu shows how many activities are unread; the activity dialog has it count again
// when the marks of its tabs change.
class ActivityUnreadTarget : public virtual ViewTarget {
 public:
  virtual void reloadActivityUnread() = 0;
};

}  // namespace mj
