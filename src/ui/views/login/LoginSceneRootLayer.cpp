/*
 * Loads the login layout, puts a loading background mediator over its background node and forwards
 * login progress to it.
 */
#include "ui/views/login/LoginSceneRootLayer.h"

#include "services/utils/Utils.h"
#include "platform/engine/Director.h"
#include "platform/ui/LayoutReader.h"

namespace mj {

LoginSceneRootLayer::LoginSceneRootLayer(const pf::Table& params) : SceneRootLayer(params) {
  layout_ = newSceneLayout();
  // Without a layout background_ stays null, and setProgressValueTo does nothing.
  if (!layout_) return;
  addChild(layout_);
  background_ = std::make_unique<LoadingBackgroundMediator>(pf::LayoutReader::findChild(*layout_, kBackgroundNode));
}

pf::NodePtr LoginSceneRootLayer::newSceneLayout() {
  pf::NodePtr layout = Utils::getCcsViewByName(kLayout);
  if (layout) layout->setContentSize(pf::Director::getInstance().getVisibleSize());
  return layout;
}

void LoginSceneRootLayer::setProgressValueTo(float fraction, float seconds) {
  // Turns the fraction into a percentage: 0.25 becomes 25.
  if (background_) background_->setProgress(fraction * 100, seconds);
}

}  // namespace mj
