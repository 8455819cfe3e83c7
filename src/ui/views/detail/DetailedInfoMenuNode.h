#pragma once
#include "ui/views/public/SceneMenuNode.h"

namespace mj {

// The profile family's scene menu: the plain scene menu, nothing of its own.
class DetailedInfoMenuNode : public SceneMenuNode {
 public:
  DetailedInfoMenuNode() = default;
};

}  // namespace mj
