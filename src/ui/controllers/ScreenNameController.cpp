/*
 * Draws a colour layer over the visible size with the title centred on it. The base set-up runs
 * first because the title nodes are added to the root layer it leaves behind.
 */
#include "ui/controllers/ScreenNameController.h"

#include <tuple>

#include "platform/engine/Director.h"

namespace mj {

void ScreenNameController::initSceneRootLayer(const pf::Table& params) {
  ControllerBase::initSceneRootLayer(params);
  std::tie(background_, titleLabel_) = addTitle(*getSceneRootLayer(), title_);
}

std::pair<pf::LayerColorPtr, pf::LabelPtr> ScreenNameController::addTitle(pf::Node& parent, const std::string& title) {
  const pf::Size visible = pf::Director::getInstance().getVisibleSize();
  auto background = pf::LayerColor::create(kBackgroundColor, visible.width, visible.height);
  // Added before the label: with equal z-order, the node added later is drawn on top.
  parent.addChild(background);
  auto label = pf::Label::createWithSystemFont(title, "", kTitleFontSize);
  label->enableOutline(pf::Color4B(0, 0, 0, 255), 2);
  label->setPosition(visible.width / 2, visible.height / 2);
  parent.addChild(label);
  return {background, label};
}

}  // namespace mj
