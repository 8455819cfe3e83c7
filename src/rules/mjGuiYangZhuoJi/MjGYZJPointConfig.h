#pragma once
#include <vector>

#include "rules/mahjongLogic/MjPointConfig.h"

namespace mj {

// The Guiyang point table: the 12 patterns, the chicken, kong and drawn-hand rows the settlement
// pays, and one combined-win row for each hand pattern under each manner of winning. Built into
// the program; rows are found by id only.
class MjGYZJPointConfig {
 public:
  static const std::vector<PointRow>& getRows();
};

}  // namespace mj
