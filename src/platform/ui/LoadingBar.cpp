/*
 * Shows part of a picture by putting it inside a clipping node and changing only the clipping
 * region. Each change of percent, direction or size goes through show(), which stores the percent
 * and recomputes the region. A timed fill calls show() from a timer, and setting a percent
 * directly cancels that timer first.
 */
#include "platform/ui/LoadingBar.h"

#include <algorithm>

#include "platform/engine/Timing.h"

namespace pf {

LoadingBarPtr LoadingBar::create(const std::string& image, float percent) {
  auto bar = std::make_shared<LoadingBar>();
  bar->loadTexture(image);
  bar->setPercent(percent);
  return bar;
}

LoadingBar::LoadingBar() : clip_(ClippingRectangleNode::create()), image_(ImageView::create()) {
  clip_->addChild(image_);
  Node::addChild(clip_);
}

void LoadingBar::loadTexture(const std::string& image) {
  image_->loadTexture(image);
  // An empty name leaves the bar at its present size.
  if (!image.empty()) setContentSize(image_->getContentSize());
}

void LoadingBar::setContentSize(const Size& size) {
  Widget::setContentSize(size);
  if (!image_) return;
  image_->setContentSize(size);
  image_->setPosition(size.width / 2, size.height / 2);
  // The clipping region is in units of width, so it must be worked out again for the new size.
  show(percent_);
}

void LoadingBar::setDirection(LoadingBarDirection direction) {
  direction_ = direction;
  show(percent_);
}

void LoadingBar::setPercent(float percent) {
  stopAnimation();
  show(std::clamp(percent, 0.0f, 100.0f));
}

void LoadingBar::show(float percent) {
  percent_ = percent;
  const Size& s = getContentSize();
  const float w = s.width * percent / 100;
  // At width 200 and 25 percent w is 50: the region starts at x 0 for Left and at 150 for Right.
  clip_->setClippingRegion(Rect(direction_ == LoadingBarDirection::Left ? 0 : s.width - w, 0, w, s.height));
}

void LoadingBar::setPercentAnimated(float percent, float seconds) {
  // Without this an earlier fill would go on writing percent_ beside the new one. The new fill
  // starts from whatever is shown now.
  stopAnimation();
  const float from = percent_;
  const float to = std::clamp(percent, 0.0f, 100.0f);
  if (seconds <= 0) {
    show(to);
    return;
  }
  // Shared, so copies of the callback count on the same clock.
  auto elapsed = std::make_shared<double>(0);
  timer_ = scheduleTimer(
      [this, from, to, seconds, elapsed](float dt) {
        *elapsed += dt;
        const float t = progressOf(*elapsed, seconds);
        show(from + (to - from) * t);
        if (t >= 1) stopAnimation();
      },
      0);
}

void LoadingBar::stopAnimation() { timer_.cancel(); }

}  // namespace pf
