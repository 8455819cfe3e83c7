#pragma once
#include <memory>

#include "platform/engine/Node.h"

namespace pf {

// The root of a screen; it covers the window (its content size is the win size when created).
class Scene : public Node {
 public:
  static std::shared_ptr<Scene> create();
  Scene();
};
using ScenePtr = std::shared_ptr<Scene>;

}  // namespace pf
