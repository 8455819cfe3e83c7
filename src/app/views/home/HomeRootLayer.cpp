/*
 * Stacks the home screen in its constructor, with the menu at order 1, the bar at 2 and the
 * marquee at 3 above the background. The controller arrives later through setHomeController, which
 * hands it on to the menu and the bar.
 */
#include "app/views/home/HomeRootLayer.h"

#include "app/uikit/MarqueeBox.h"
#include "platform/engine/Director.h"
#include "platform/render/LayerColor.h"

namespace mj {

HomeRootLayer::HomeRootLayer(const pf::Table& params) : SceneRootLayer(params) {
  const pf::Size visible = pf::Director::getInstance().getVisibleSize();
  auto background = pf::LayerColor::create(kBackgroundColor, visible.width, visible.height);
  addChild(background);
  setBackgroundLayer(background);
  auto menu = std::make_shared<HomeMenuNode>();
  addChild(menu, 1);
  setMenuNode(menu);
  auto bar = ProfileNode::create();
  bar->setPosition((visible.width - bar->getContentSize().width) / 2, visible.height - bar->getContentSize().height);
  addChild(bar, 2);
  setProfileNode(bar);
  // The marquee runs just under the bar's currency row.
  addMarqueeBox(0, visible.height - bar->getContentSize().height + bar->getBottomY() - kMarqueeGap, 3);
}

void HomeRootLayer::setHomeController(const ViewTargetPtr& controller) {
  setController(controller);
  // Both getters cast the node stored by the constructor; storing a node of another type would
  // make them return null here.
  getHomeMenu()->setTarget(controller);
  getProfileBar()->setTarget(controller);
}

}  // namespace mj
