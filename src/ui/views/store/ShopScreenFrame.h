#pragma once
#include <memory>

#include "platform/engine/Node.h"
#include "ui/uikit/NodeBase.h"
#include "ui/uikit/ViewTarget.h"
#include "ui/views/SceneRootLayer.h"

namespace mj {

// The frame that the bag and store screens build alike once their controller is handed in: the
// controller becomes the screen's controller, then the background, the menu and the profile bar
// (without the head, from `profileLeft` to the right edge, along the top) are added in that order;
// the menu and the bar report to the controller.
class ShopScreenFrame {
 public:
  struct Depths {
    int menu;
    int profile;
  };

  static void install(SceneRootLayer& root, const ViewTargetPtr& controller, const pf::NodePtr& background,
                      const std::shared_ptr<NodeBase>& menu, float profileLeft, Depths depths);
  // The profile bar alone, as the arena team screen adds it beside its own content.
  static void addProfileBar(SceneRootLayer& root, const ViewTargetPtr& controller, float profileLeft, int depth);
};

}  // namespace mj
