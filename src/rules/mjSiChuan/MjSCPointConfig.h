#pragma once
#include <optional>
#include <vector>

#include "rules/mahjongLogic/MjPointConfig.h"

namespace mj {

// One row of the Sichuan pattern table: the shared row plus the number of quads the pattern
// already includes.
struct SCPointRow : PointRow {
  std::optional<int> gen;
};

// The Sichuan pattern table: 22 read-only rows in id order, kept for the life of the program.
class MjSCPointConfig {
 public:
  static const std::vector<SCPointRow>& getRows();
};

}  // namespace mj
