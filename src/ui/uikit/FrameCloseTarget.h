#pragma once
#include "ui/uikit/NodeBase.h"

namespace mj {

// What a dialog frame's target may offer: the frame's close button was tapped. The frame itself
// closes nothing.
class FrameCloseTarget : public virtual ViewTarget {
 public:
  virtual void frameNodeDidClickedClose(NodeBase& frame) = 0;
};

}  // namespace mj
