#pragma once
#include "ui/uikit/NodeBase.h"

namespace mj {

// What every dialog frame shares: it holds the touches that begin inside its rectangle, so a tap on
// the window never counts as a tap outside the dialog, and its close button reports to the target
// (`frameNodeDidClickedClose`, when the target has it); the frame itself closes nothing.
class DialogFrameBase : public NodeBase {
 public:
  using NodeBase::NodeBase;
  void onEnter() override;
  void closeOnClicked();
};

}  // namespace mj
