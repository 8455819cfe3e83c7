#pragma once
#include "services/configs/IdConfig.h"
#include "ui/views/game/seat/HandNodeBase.h"

namespace mj {

// The animated hand of the own seat (also the bag's equipment preview): HandNodeBase::create<BottomHandNode>(options).
class BottomHandNode : public HandNodeBase {
 public:
  BottomHandNode() { setDirection(kBottomIndex); }
};

}  // namespace mj
