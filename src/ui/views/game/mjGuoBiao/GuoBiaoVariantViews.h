#pragma once
#include <vector>

#include "ui/views/game/SeatVariantView.h"

namespace mj {

// The table views of the national-standard games: the popular and the two-player table.
class GuoBiaoVariantViews {
 public:
  static std::vector<SeatVariantView> getViews();
};

}  // namespace mj
