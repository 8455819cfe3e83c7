#pragma once
#include "ui/uikit/LayerBase.h"

namespace mj {

// The lobby's full-screen background picture, centred.
class ArenaTeamBackgroundLayer : public LayerBase {
 public:
  static constexpr const char* kImage = "image/scene_bg/scene_bg_02.jpg";
  ArenaTeamBackgroundLayer();
};

}  // namespace mj
