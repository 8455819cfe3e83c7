#pragma once
#include <memory>

#include "platform/engine/Node.h"
#include "ui/uikit/NetImage.h"

namespace mj {

// The player's current table cloth behind a preview window's buttons: the equipped cloth's big
// picture centred on the screen, the built-in table background until it is loaded or without one.
class TestDeskBackground {
 public:
  static std::shared_ptr<NetImage> addTo(pf::Node& window, int zOrder = 1);
};

}  // namespace mj
