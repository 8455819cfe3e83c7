#pragma once
#include <string>

#include "ui/views/game/table/SeatTingGroupNode.h"

namespace mj {

// The blood-flowing winning-tiles panel: points read as multiples ("4倍").
class XueLiuChengHeTingGroupNode : public SeatTingGroupNode {
 public:
  std::string getPointUnit() const override { return "倍"; }
};

}  // namespace mj
