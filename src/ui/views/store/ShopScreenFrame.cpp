#include "ui/views/store/ShopScreenFrame.h"

#include "platform/engine/Director.h"
#include "ui/views/public/ProfileNode.h"

namespace mj {

void ShopScreenFrame::install(SceneRootLayer& root, const ViewTargetPtr& controller, const pf::NodePtr& background,
                              const std::shared_ptr<NodeBase>& menu, float profileLeft, Depths depths) {
  root.setController(controller);
  const pf::Size screen = pf::Director::getInstance().getVisibleSize();
  root.addChild(background);
  root.setBackgroundLayer(background);
  menu->setTarget(controller);
  root.addChild(menu, depths.menu);
  root.setMenuNode(menu);
  ProfileNode::Options options;
  options.width = screen.width - profileLeft;
  options.hideHeadNode = true;
  auto profile = ProfileNode::create<ProfileNode>(options);
  profile->setPosition(profileLeft, screen.height - profile->getContentSize().height);
  profile->setTarget(controller);
  root.addChild(profile, depths.profile);
  root.setProfileNode(profile);
}

}  // namespace mj
