/*
 * Places one picture at half the director's visible width and height; no scale is set, so its own
 * size decides the coverage.
 */
#include "ui/views/arena/team/ArenaTeamBackgroundLayer.h"

#include "platform/engine/Director.h"
#include "platform/render/Sprite.h"

namespace mj {

ArenaTeamBackgroundLayer::ArenaTeamBackgroundLayer() {
  const pf::Size screen = pf::Director::getInstance().getVisibleSize();
  auto picture = pf::Sprite::create(kImage);
  picture->setPosition(screen.width / 2, screen.height / 2);
  addChild(picture);
}

}  // namespace mj
