/*
 * Draws black strips around a rectangular hole once, then judges each new touch against that same
 * hole, so the lit area and the area that lets touches through agree.
 */
#include "app/views/guide/GuideLayer.h"

#include "platform/engine/Director.h"
#include "platform/render/LayerColor.h"

namespace mj {

namespace {

void shade(pf::Node& parent, float x, float y, float width, float height) {
  // A hole flush with a screen edge leaves a strip of no size on that side, and none is added.
  if (width <= 0 || height <= 0) return;
  auto part = pf::LayerColor::create(pf::Color4B(0, 0, 0, GuideLayer::kShade), width, height);
  part->setPosition(x, y);
  parent.addChild(part);
}

}  // namespace

GuideLayer::GuideLayer(const Params& params) : params_(params) {
  const pf::Size screen = pf::Director::getInstance().getVisibleSize();
  setContentSize(screen);
  const pf::Rect hole = getHole();
  const float top = hole.origin.y + hole.size.height;
  const float right = hole.origin.x + hole.size.width;
  // Four strips around the hole: below, above, then left and right of it.
  shade(*this, 0, 0, screen.width, hole.origin.y);
  // The strips must not overlap, or the shade would double: on a 1280x720 screen, a 200x100 hole
  // at (500, 200) gets 1280x200 below, 1280x420 above, 500x100 left and 580x100 right.
  shade(*this, 0, top, screen.width, screen.height - top);
  shade(*this, 0, hole.origin.y, hole.origin.x, hole.size.height);
  shade(*this, right, hole.origin.y, screen.width - right, hole.size.height);
  if (params.pos2 && params.rect2) {
    shade(*this, params.pos2->x - params.rect2->width / 2, params.pos2->y - params.rect2->height / 2,
          params.rect2->width, params.rect2->height);
  }
  touchListener_ = pf::EventListenerTouchOneByOne::create();
  touchListener_->setSwallowTouches(true);
  // Returning true claims the touch and swallowing hides it from listeners below. This is decided
  // as a touch begins, so setIsBlock affects the next touch.
  touchListener_->onTouchBegan = [this](const pf::Touch& touch) { return !passes(touch.getLocation()); };
  pf::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(touchListener_, this);
}

bool GuideLayer::passes(const pf::Vec2& at) const {
  if (isBlock_ || !getHole().containsPoint(at)) return false;
  if (params_.pos2 && params_.rect2) {
    const pf::Rect second(params_.pos2->x - params_.rect2->width / 2, params_.pos2->y - params_.rect2->height / 2,
                          params_.rect2->width, params_.rect2->height);
    // The second rectangle wins where it covers part of the hole.
    if (second.containsPoint(at)) return false;
  }
  return true;
}

}  // namespace mj
