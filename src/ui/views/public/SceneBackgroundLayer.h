#pragma once
#include "ui/uikit/LayerBase.h"

namespace mj {

// A screen's background picture, centred and scaled evenly to the screen's width. Params:
// `bgImage` ("image/scene_bg/scene_bg_02.jpg" when absent).
class SceneBackgroundLayer : public LayerBase {
 public:
  static constexpr const char* kDefaultImage = "image/scene_bg/scene_bg_02.jpg";

  explicit SceneBackgroundLayer(const pf::Table& params = pf::Table::object());
  const pf::NodePtr& getImage() const { return image_; }

 private:
  pf::NodePtr image_;
};

}  // namespace mj
