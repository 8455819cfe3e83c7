/*
 * Centres the picture on the visible size read at construction, without scaling it or following
 * later changes of size.
 */
#include "ui/views/arena/ArenaHomeBackgroundLayer.h"

#include "platform/engine/Director.h"
#include "platform/render/Sprite.h"

namespace mj {

ArenaHomeBackgroundLayer::ArenaHomeBackgroundLayer() {
  const pf::Size visible = pf::Director::getInstance().getVisibleSize();
  auto image = pf::Sprite::create(kImage);
  image->setPosition(visible.width / 2, visible.height / 2);
  addChild(image);
}

}  // namespace mj
