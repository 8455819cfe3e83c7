/*
 * Covers the store's goods area with two equal pieces laid out from the screen's right edge.
 */
#include "ui/views/store/StoreSubPageLayer.h"

#include "platform/engine/Director.h"
#include "platform/render/Scale9Sprite.h"

namespace mj {

StoreSubPageLayer::StoreSubPageLayer(float width) {
  const pf::Size screen = pf::Director::getInstance().getVisibleSize();
  const float half = (width + 3 + kOverlap) / 2;
  for (int side = 0; side < 2; ++side) {
    auto piece = pf::Scale9Sprite::create(kImage);
    const float height = piece->getContentSize().height;
    piece->setPreferredSize(pf::Size(half, height));
    piece->setAnchorPoint(pf::Vec2(0.5f, 1));
    if (side == 0) piece->setScaleX(-1);
    // For a width of 697 each piece is 360 wide; the left one ends 340 short of the screen edge,
    // so both together cover 700.
    const float right = screen.width - (side == 0 ? half - kOverlap : 0);
    piece->setPosition(right - half / 2, screen.height);
    addChild(piece);
  }
}

}  // namespace mj
