#pragma once
#include <vector>

#include "ui/views/game/SeatVariantView.h"

namespace mj {

// The table views of the Guiyang catch-the-chicken game, whose kong offers point to their tip.
class GuiYangZhuoJiVariantViews {
 public:
  static std::vector<SeatVariantView> getViews();
};

}  // namespace mj
