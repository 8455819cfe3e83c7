/*
 * Fills a layer of the screen's size with one centred background picture.
 */
#include "ui/views/public/SceneBackgroundLayer.h"

#include "ui/uikit/extensions/CompatDisplay.h"
#include "platform/engine/Director.h"

namespace mj {

SceneBackgroundLayer::SceneBackgroundLayer(const pf::Table& params) : LayerBase(params) {
  const pf::Size screen = pf::Director::getInstance().getVisibleSize();
  setContentSize(screen);
  const pf::Table given = params.is_object() ? params.value("bgImage", pf::Table()) : pf::Table();
  // A missing, non-text or empty `bgImage` falls back to the default picture.
  const std::string image = given.is_string() && !given.get<std::string>().empty() ? given.get<std::string>() : kDefaultImage;
  image_ = CompatDisplay::newSprite(image, pf::Vec2(screen.width / 2, screen.height / 2));
  image_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  // A picture 1280 wide on a screen 1600 wide is scaled by 1.25 in both directions. A width of 0
  // keeps the scale and avoids dividing by zero.
  if (const float width = image_->getContentSize().width; width > 0) image_->setScale(screen.width / width);
  addChild(image_);
}

}  // namespace mj
