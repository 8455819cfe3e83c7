#pragma once
#include "services/configs/IdConfig.h"
#include "ui/views/game/seat/HandNodeBase.h"

namespace mj {

// The animated hand of the left seat: HandNodeBase::create<LeftHandNode>(options).
class LeftHandNode : public HandNodeBase {
 public:
  LeftHandNode() { setDirection(kLeftIndex); }
};

}  // namespace mj
