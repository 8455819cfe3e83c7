#pragma once
#include "platform/base/Table.h"
#include "ui/uikit/ViewTarget.h"

namespace mj {

// A screen that a big reward shakes as a whole.
class ScreenShakeTarget : public virtual ViewTarget {
 public:
  // `params` may give time, strength and offPosList (a list of {x, y}), as the screen's shake takes.
  virtual void shakeScreen(pf::Table& params) = 0;
};

}  // namespace mj
