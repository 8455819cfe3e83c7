#pragma once
#include "app/configs/IdConfig.h"
#include "app/views/game/seat/HandNodeBase.h"

namespace mj {

// The animated hand of the left seat: HandNodeBase::create<LeftHandNode>(options).
class LeftHandNode : public HandNodeBase {
 public:
  LeftHandNode() { setDirection(kLeftIndex); }
};

}  // namespace mj
