#include "ui/uikit/DialogFrameBase.h"

#include "services/utils/NodeHelpers.h"
#include "ui/uikit/FrameCloseTarget.h"

namespace mj {

void DialogFrameBase::onEnter() {
  NodeBase::onEnter();
  // The node's extras need a finished, shared node, so the block is set on entry (once).
  NodeHelpers::setBlock(*this, true);
}

void DialogFrameBase::closeOnClicked() {
  if (auto target = target_.as<FrameCloseTarget>()) target->frameNodeDidClickedClose(*this);
}

}  // namespace mj
