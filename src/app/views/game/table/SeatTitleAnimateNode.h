#pragma once

#include "app/uikit/NodeBase.h"

namespace mj {

// The title badge that plays beside a player's head when a deal begins. A stand-in until the
// table's titles exist: it takes its place in the overlay and plays nothing.
class SeatTitleAnimateNode : public NodeBase {
 public:
  using NodeBase::NodeBase;
  virtual void playAnim(int titleId) { (void)titleId; }
};

}  // namespace mj
