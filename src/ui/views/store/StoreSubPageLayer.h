#pragma once
#include "ui/uikit/LayerBase.h"

namespace mj {

// The frame over the store's goods area: two copies of the page top, the left one mirrored,
// overlapping by 20 points, hung from the screen's top right corner and stretched to the area.
class StoreSubPageLayer : public LayerBase {
 public:
  static constexpr const char* kImage = "#shop_ui_bg2.png";
  static constexpr float kOverlap = 20;

  explicit StoreSubPageLayer(float width);
};

}  // namespace mj
