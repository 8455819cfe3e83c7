#pragma once
#include <vector>

#include "ui/views/game/SeatVariantView.h"

namespace mj {

// The table views of the Sichuan games (blood-flowing, crazy blood battle, blood battle): each has
// the running-settlement button, and its kongs sound as wind and rain.
class SiChuanVariantViews {
 public:
  static std::vector<SeatVariantView> getViews();
};

}  // namespace mj
