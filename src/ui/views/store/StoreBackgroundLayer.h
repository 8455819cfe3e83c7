#pragma once
#include "ui/uikit/LayerBase.h"
#include "platform/render/Scale9Sprite.h"

namespace mj {

// The store's background: its picture over the whole screen, stretched only along a one-point
// column 320 points from its left edge, so the left part under the tab column keeps its shape.
class StoreBackgroundLayer : public LayerBase {
 public:
  static constexpr const char* kImage = "res/image/scene_bg/scene_bg_03.jpg";
  static constexpr float kStretchColumn = 320;

  StoreBackgroundLayer();
  const pf::Scale9SpritePtr& getImage() const { return image_; }

 private:
  pf::Scale9SpritePtr image_;
};

}  // namespace mj
