#include "app/views/home/HomeRootLayer.h"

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
}

void HomeRootLayer::setHomeController(const ViewTargetPtr& controller) {
  setController(controller);
  getHomeMenu()->setTarget(controller);
}

}  // namespace mj
