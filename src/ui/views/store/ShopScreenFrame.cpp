/*
 * Assembles the shared frame of a screen on its root layer: controller, background, menu and
 * profile bar. Each part is both added as a child and registered with the root through its own
 * setter. The background takes the default depth, while the caller chooses those of the menu and
 * the bar.
 */
#include "ui/views/store/ShopScreenFrame.h"

#include "platform/engine/Director.h"
#include "ui/views/public/ProfileNode.h"

namespace mj {

void ShopScreenFrame::install(SceneRootLayer& root, const ViewTargetPtr& controller, const pf::NodePtr& background,
                              const std::shared_ptr<NodeBase>& menu, float profileLeft, Depths depths) {
  root.setController(controller);
  root.addChild(background);
  root.setBackgroundLayer(background);
  menu->setTarget(controller);
  root.addChild(menu, depths.menu);
  root.setMenuNode(menu);
  addProfileBar(root, controller, profileLeft, depths.profile);
}

void ShopScreenFrame::addProfileBar(SceneRootLayer& root, const ViewTargetPtr& controller, float profileLeft,
                                    int depth) {
  const pf::Size screen = pf::Director::getInstance().getVisibleSize();
  ProfileNode::Options options;
  // The bar fills what is right of profileLeft: a screen of 1136 with a left of 90 gives 1046.
  options.width = screen.width - profileLeft;
  options.hideHeadNode = true;
  auto profile = ProfileNode::create<ProfileNode>(options);
  // The bar's height is known only once it is created, so it is placed afterwards.
  profile->setPosition(profileLeft, screen.height - profile->getContentSize().height);
  profile->setTarget(controller);
  root.addChild(profile, depth);
  root.setProfileNode(profile);
}

}  // namespace mj
