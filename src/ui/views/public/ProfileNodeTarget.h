#pragma once
#include "ui/uikit/NodeBase.h"

namespace mj {

// What the profile top bar reports to its target, the bar as the argument; a target answers what
// it handles.
class ProfileNodeTarget : public virtual ViewTarget {
 public:
  virtual void profileDidClickedHead(NodeBase&) {}
  virtual void profileDidClickedSetting(NodeBase&) {}
  virtual void profileDidClickedAddGold(NodeBase&) {}
  virtual void profileDidClickedAddDiamond(NodeBase&) {}
  virtual void profileDidClickedAddHeart(NodeBase&) {}
  virtual void profileDidClickedAddBean(NodeBase&) {}
  // The heart button's countdown ran out.
  virtual void heartCallback(NodeBase&) {}
};

}  // namespace mj
