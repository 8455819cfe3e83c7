#pragma once
#include "ui/views/game/table/SeatTingGroupNode.h"

namespace mj {

// The crazy blood battle's winning-tiles panel: a win is worth multiples, not points.
class FengKuangXueZhanTingGroupNode : public SeatTingGroupNode {
 public:
  std::string getPointUnit() const override { return "倍"; }
};

}  // namespace mj
