#pragma once
#include "ui/views/public/SceneBackgroundLayer.h"

namespace mj {

// The private hall's background: the default scene background.
class PrivateHallBackgroundLayer : public SceneBackgroundLayer {
 public:
  explicit PrivateHallBackgroundLayer(const pf::Table& params = pf::Table::object()) : SceneBackgroundLayer(params) {}
};

}  // namespace mj
