/*
 * Moves one inner container behind a clipped view, by finger, by timed scroll or by jump. All
 * three end in placeContainer(), which sets the position, calls the hook and fires the events, so
 * a move made around it would go unreported. Touches on the view and those passed on from child
 * widgets share press(), move() and release(). As y grows upwards, the lowest container position
 * shows the top of the content and 0 the bottom. A drag with bounce may leave the clamped range,
 * and a timed scroll brings the container back.
 */
#include "platform/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Timing.h"

namespace pf {

ScrollViewPtr ScrollView::create() { return std::make_shared<ScrollView>(); }

ScrollView::ScrollView() : inner_(Layout::create()) {
  setClippingEnabled(true);
  setTouchEnabled(true);
  // The Node version is named because this class's own addChild() would put inner_ into itself.
  Node::addChild(inner_);
}

void ScrollView::addChild(const NodePtr& child, int localZOrder, int tag) { inner_->addChild(child, localZOrder, tag); }

void ScrollView::addChild(const NodePtr& child, int localZOrder, const std::string& name) {
  inner_->addChild(child, localZOrder, name);
}

void ScrollView::removeChild(const NodePtr& child, bool cleanup) {
  if (child == inner_) return;
  if (child && child->getParent() == inner_.get()) inner_->removeChild(child, cleanup);
  else Layout::removeChild(child, cleanup);
}

void ScrollView::removeAllChildren(bool cleanup) { inner_->removeAllChildren(cleanup); }

void ScrollView::setContentSize(const Size& size) {
  Layout::setContentSize(size);
  if (inner_) setInnerContainerSize(inner_->getContentSize());
}

// In a view 100 high, content 300 high at y = -200 has its top edge at 100; growing to 500 gives
// 100 - 500 = -400, so the same rows stay in view.
void ScrollView::setInnerContainerSize(const Size& size) {
  const Size& view = getContentSize();
  const Size old = inner_->getContentSize();
  const float top = inner_->getPositionY() + old.height;
  inner_->setContentSize(Size(std::max(size.width, view.width), std::max(size.height, view.height)));
  // Keep the content's top edge in place, so a list that grows still shows its first rows.
  placeContainer(clampPosition(Vec2(inner_->getPositionX(), top - inner_->getContentSize().height)));
}

// A view 100 high over content 300 high gives a y range of -200 to 0. Capping at 0 keeps the low
// bound from passing the high one, which std::clamp requires.
Vec2 ScrollView::minPosition() const {
  const Size& view = getContentSize();
  const Size& in = inner_->getContentSize();
  return Vec2(std::min(0.0f, view.width - in.width), std::min(0.0f, view.height - in.height));
}

Vec2 ScrollView::clampPosition(const Vec2& p) const {
  const Vec2 lo = minPosition();
  return Vec2(std::clamp(p.x, lo.x, 0.0f), std::clamp(p.y, lo.y, 0.0f));
}

void ScrollView::setInnerContainerPosition(const Vec2& position) { placeContainer(clampPosition(position)); }

// Does not clamp, since a drag with bounce and the way back from it lie outside the range; callers
// clamp where they need to. An unchanged position fires nothing.
void ScrollView::placeContainer(const Vec2& position) {
  if (position == inner_->getPosition()) return;
  const Vec2 before = inner_->getPosition();
  inner_->setPosition(position);
  onContainerMoved();
  fire(ScrollEventType::ContainerMoved);
  fireEdgeEvents(before);
}

// Fires on arrival only: with a low bound of -200, a step from -150 to -200 reports the top, while
// pulling on to -210 or springing back to -200 does not.
void ScrollView::fireEdgeEvents(const Vec2& before) {
  const Vec2 lo = minPosition();
  const Vec2& p = inner_->getPosition();
  if (allowsY() && p.y <= lo.y && before.y > lo.y) fire(ScrollEventType::ScrollToTop);
  if (allowsY() && p.y >= 0 && before.y < 0) fire(ScrollEventType::ScrollToBottom);
  if (allowsX() && p.x >= 0 && before.x < 0) fire(ScrollEventType::ScrollToLeft);
  if (allowsX() && p.x <= lo.x && before.x > lo.x) fire(ScrollEventType::ScrollToRight);
}

void ScrollView::fire(ScrollEventType type) {
  if (event_) event_(*this, type);
}

void ScrollView::jumpToTop() { setInnerContainerPosition(Vec2(getInnerContainerPosition().x, minPosition().y)); }
void ScrollView::jumpToBottom() { setInnerContainerPosition(Vec2(getInnerContainerPosition().x, 0)); }
void ScrollView::jumpToLeft() { setInnerContainerPosition(Vec2(0, getInnerContainerPosition().y)); }
void ScrollView::jumpToRight() { setInnerContainerPosition(Vec2(minPosition().x, getInnerContainerPosition().y)); }

void ScrollView::jumpToPercentVertical(float percent) { scrollToPercentVertical(percent, 0); }
void ScrollView::jumpToPercentHorizontal(float percent) { scrollToPercentHorizontal(percent, 0); }

void ScrollView::scrollToTop(float seconds, bool attenuated) { scrollToPercentVertical(0, seconds, attenuated); }
void ScrollView::scrollToBottom(float seconds, bool attenuated) { scrollToPercentVertical(100, seconds, attenuated); }
void ScrollView::scrollToLeft(float seconds, bool attenuated) { scrollToPercentHorizontal(0, seconds, attenuated); }
void ScrollView::scrollToRight(float seconds, bool attenuated) {
  scrollToPercentHorizontal(100, seconds, attenuated);
}

void ScrollView::scrollToPercentVertical(float percent, float seconds, bool attenuated) {
  const float p = std::clamp(percent, 0.0f, 100.0f) / 100;
  // Percent counts from the top, where y is lowest: with a minimum of -200, 25 percent gives -200
  // * 0.75 = -150. The horizontal version needs no reversal and gives -200 * 0.25 = -50.
  scrollToPosition(Vec2(getInnerContainerPosition().x, minPosition().y * (1 - p)), seconds, attenuated);
}

void ScrollView::scrollToPercentHorizontal(float percent, float seconds, bool attenuated) {
  const float p = std::clamp(percent, 0.0f, 100.0f) / 100;
  scrollToPosition(Vec2(minPosition().x * p, getInnerContainerPosition().y), seconds, attenuated);
}

void ScrollView::scrollToPosition(const Vec2& position, float seconds, bool attenuated) {
  stopAutoScroll();
  const Vec2 target = clampPosition(position);
  if (seconds <= 0) {
    placeContainer(target);
    return;
  }
  autoFrom_ = getInnerContainerPosition();
  autoTo_ = target;
  autoDuration_ = seconds;
  autoElapsed_ = 0;
  autoAttenuated_ = attenuated;
  autoTimer_ = scheduleTimer([this](float dt) { tickAutoScroll(dt); }, 0);
}

void ScrollView::stopAutoScroll() { autoTimer_.cancel(); }

void ScrollView::tickAutoScroll(float dt) {
  autoElapsed_ += dt;
  const float t = progressOf(autoElapsed_, autoDuration_);
  // Attenuated scrolls slow down towards the end (cubic ease-out).
  const float k = autoAttenuated_ ? 1 - std::pow(1 - t, 3.0f) : t;
  // At half time the attenuated factor is already 1 - 0.125 = 0.875. The position is not clamped,
  // because a spring back starts outside the range and would otherwise snap to the edge on its
  // first tick.
  placeContainer(autoFrom_ + (autoTo_ - autoFrom_) * k);
  if (t < 1) return;
  // Cancelled before the event, so a listener that starts another scroll keeps it.
  stopAutoScroll();
  fire(ScrollEventType::AutoscrollEnded);
  onAutoScrollEnded();
}

bool ScrollView::onTouchBegan(const Touch& touch) {
  if (!Layout::onTouchBegan(touch)) return false;
  press(touch);
  return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
  Layout::onTouchMoved(touch);
  move(touch);
}

void ScrollView::onTouchEnded(const Touch& touch) {
  // Read before release() clears it, as only a touch that never became a drag counts as a tap.
  const bool dragged = dragging_;
  Layout::onTouchEnded(touch);
  release();
  if (!dragged) onTapped(touch);
}

void ScrollView::onTouchCancelled(const Touch& touch) {
  Layout::onTouchCancelled(touch);
  release();
}

void ScrollView::interceptTouchEvent(TouchEventType type, Widget& sender, const Touch& touch) {
  switch (type) {
    case TouchEventType::Began:
      press(touch);
      break;
    case TouchEventType::Moved: {
      const bool wasDragging = dragging_;
      move(touch);
      if (!wasDragging && dragging_) sender.cancelTouch();
      break;
    }
    case TouchEventType::Ended:
    case TouchEventType::Canceled:
      release();
      break;
  }
}

void ScrollView::press(const Touch& touch) {
  stopAutoScroll();
  pressed_ = true;
  dragging_ = false;
  pressAt_ = lastDrag_ = touch.getLocation();
  unresisted_ = getInnerContainerPosition();
}

void ScrollView::move(const Touch& touch) {
  if (!pressed_ || direction_ == ScrollDirection::None) return;
  const Vec2 at = touch.getLocation();
  if (!dragging_) {
    const Vec2 d = at - pressAt_;
    // With one axis allowed, only movement along it counts, so a sideways swipe over a vertical
    // list does not start a scroll.
    const float along = allowsX() && allowsY() ? d.length() : allowsX() ? std::abs(d.x) : std::abs(d.y);
    if (along < kDragThreshold) return;
    dragging_ = true;
  }
  // On the first drag step lastDrag_ is still the press point, so the distance spent reaching the
  // threshold is made up at once.
  Vec2 delta = at - lastDrag_;
  lastDrag_ = at;
  if (!allowsX()) delta.x = 0;
  if (!allowsY()) delta.y = 0;
  // The container follows the finger without resistance inside the range; past an edge at half
  // speed (with bounce) or not at all.
  unresisted_ += delta;
  const Vec2 inside = clampPosition(unresisted_);
  // Without bounce the edge stops the content, and a finger turning back moves it again at once.
  if (!bounce_) unresisted_ = inside;
  // Pulled 40 past the bottom edge, where the limit is 0, the container sits at 20; unresisted_
  // keeps the full 40, so the halving does not build up from move to move.
  placeContainer(bounce_ ? inside + (unresisted_ - inside) * 0.5f : inside);
  fire(ScrollEventType::Scrolling);
}

void ScrollView::release() {
  if (!pressed_) return;
  pressed_ = false;
  const bool dragged = dragging_;
  dragging_ = false;
  if (dragged) onDragEnded();
}

void ScrollView::onDragEnded() {
  const Vec2 p = getInnerContainerPosition();
  const Vec2 inside = clampPosition(p);
  // A drag that ends inside the range stops where it is; one that ends past a corner fires an
  // event for each axis.
  if (inside == p) return;
  if (p.y > inside.y) fire(ScrollEventType::BounceBottom);
  if (p.y < inside.y) fire(ScrollEventType::BounceTop);
  if (p.x > inside.x) fire(ScrollEventType::BounceLeft);
  if (p.x < inside.x) fire(ScrollEventType::BounceRight);
  scrollToPosition(inside, kBounceTime);
}

}  // namespace pf
