#pragma once
#include "services/configs/IdConfig.h"
#include "ui/views/game/seat/HandNodeBase.h"

namespace mj {

// The animated hand of the right seat: HandNodeBase::create<RightHandNode>(options).
class RightHandNode : public HandNodeBase {
 public:
  RightHandNode() { setDirection(kRightIndex); }
};

}  // namespace mj
