/*
 * Covers the visible screen with a single nine-slice picture anchored at the bottom left.
 */
#include "ui/views/store/StoreBackgroundLayer.h"

#include "platform/engine/Director.h"

namespace mj {

StoreBackgroundLayer::StoreBackgroundLayer() {
  const pf::Size screen = pf::Director::getInstance().getVisibleSize();
  setContentSize(screen);
  image_ = pf::Scale9Sprite::create(kImage);
  const pf::Size own = image_->getContentSize();
  // The centre slice is one point wide and as high as the picture, so there are no fixed strips at
  // the top or bottom.
  image_->setCapInsets(pf::Rect(kStretchColumn, 0, 1, own.height));
  image_->setPreferredSize(screen);
  image_->setAnchorPoint(pf::Vec2(0, 0));
  addChild(image_);
}

}  // namespace mj
