/*
 * Paints a tutorial step's mask and decides which touches it keeps. The constructor draws the dark
 * strips once from the parameters, while onTouchBegan works out the same rectangles anew for each
 * touch, so both must go on using getHole and getSecondRect. The listener swallows what
 * onTouchBegan accepts.
 */
#include "ui/views/guide/GuideLayer.h"

#include "platform/engine/Director.h"
#include "platform/render/LayerColor.h"

namespace mj {

namespace {

void shade(pf::Node& parent, float x, float y, float width, float height) {
  // A hole at or beyond a screen edge gives strips of zero or negative size, which are left out.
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
  // On a 1280 × 720 screen a hole at (100, 200) of 300 × 80 gives top 280 and right 400: strips of
  // 1280 × 200 below, 1280 × 440 above, 100 × 80 left and 880 × 80 right.
  const float top = hole.origin.y + hole.size.height;
  const float right = hole.origin.x + hole.size.width;
  // Four strips around the hole: below, above, then left and right of it; no hole leaves one.
  shade(*this, 0, 0, screen.width, hole.size.height > 0 ? hole.origin.y : screen.height);
  if (hole.size.height > 0) {
    shade(*this, 0, top, screen.width, screen.height - top);
    shade(*this, 0, hole.origin.y, hole.origin.x, hole.size.height);
    shade(*this, right, hole.origin.y, screen.width - right, hole.size.height);
  }
  if (const std::optional<pf::Rect> second = getSecondRect()) {
    shade(*this, second->origin.x, second->origin.y, second->size.width, second->size.height);
  }
  touchListener_ = pf::EventListenerTouchOneByOne::create();
  touchListener_->setSwallowTouches(true);
  touchListener_->onTouchBegan = [this](const pf::Touch& touch) { return onTouchBegan(touch.getLocation()); };
  pf::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(touchListener_, this);
}

pf::Rect GuideLayer::getHole() const {
  if (!params_.pos || !params_.rect) return pf::Rect();
  return pf::Rect(params_.pos->x, params_.pos->y, params_.rect->width, params_.rect->height);
}

std::optional<pf::Rect> GuideLayer::getSecondRect() const {
  if (!params_.pos2 || !params_.rect2) return std::nullopt;
  return pf::Rect(params_.pos2->x, params_.pos2->y, params_.rect2->width, params_.rect2->height);
}

bool GuideLayer::onTouchBegan(const pf::Vec2& point) const {
  if (isBlack_) return true;
  // Tested before the hole, because a point in both must be swallowed.
  if (const std::optional<pf::Rect> second = getSecondRect(); second && second->containsPoint(point)) return true;
  const pf::Rect hole = getHole();
  if (hole.size.width > 0 && hole.containsPoint(point)) return false;
  return true;
}

}  // namespace mj
