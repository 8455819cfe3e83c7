#pragma once
#include "services/configs/IdConfig.h"
#include "ui/views/game/seat/HandNodeBase.h"

namespace mj {

// The animated hand of the top seat: HandNodeBase::create<TopHandNode>(options).
class TopHandNode : public HandNodeBase {
 public:
  TopHandNode() { setDirection(kTopIndex); }
};

}  // namespace mj
