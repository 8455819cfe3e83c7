#pragma once
#include "ui/uikit/LayerBase.h"

namespace mj {

// The arena home's background: one full-screen picture, centred.
class ArenaHomeBackgroundLayer : public LayerBase {
 public:
  static constexpr const char* kImage = "res/image/scene_bg/scene_bg_02.jpg";

  ArenaHomeBackgroundLayer();
};

}  // namespace mj
