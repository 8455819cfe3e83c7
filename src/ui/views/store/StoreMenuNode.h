#pragma once
#include "ui/views/public/SceneMenuNode.h"

namespace mj {

// The store's menu: the scene menu with its return button only (no top bar, no backing image).
class StoreMenuNode : public SceneMenuNode {
 public:
  StoreMenuNode() : SceneMenuNode(pf::Table{{"hideTopBar", true}, {"isNotBackBg", true}}) {}
};

}  // namespace mj
