/*
 * Keeps a percent and shows it as a filled bar with a ball on top. A finger comes in through
 * onTouchBegan and onTouchMoved, which hand the touch to follow; that turns the finger's x into a
 * percent, stores it with setPercent and then calls the listener. Code that calls setPercent
 * itself moves the bar and the ball without a listener call.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace pf {

SliderPtr Slider::create(const std::string& bar, const std::string& progress, const std::string& ball) {
  auto slider = std::make_shared<Slider>();
  slider->loadTextures(bar, progress, ball);
  return slider;
}

Slider::Slider() : bar_(ImageView::create()), progress_(LoadingBar::create()), ball_(ImageView::create()) {
  // The orders put the track lowest, the filled part over it and the ball on top, all below
  // children added at order 0.
  Node::addChild(bar_, -3);
  Node::addChild(progress_, -2);
  Node::addChild(ball_, -1);
  setTouchEnabled(true);
}

void Slider::loadTextures(const std::string& bar, const std::string& progress, const std::string& ball) {
  bar_->loadTexture(bar);
  progress_->loadTexture(progress);
  ball_->loadTexture(ball);
  const Size size = bar_->getContentSize();
  setContentSize(size);
  bar_->setPosition(size.width / 2, size.height / 2);
  progress_->setContentSize(size);
  progress_->setPosition(size.width / 2, size.height / 2);
  // The ball's place is worked out from the content size, so the current percent is applied again
  // once that size has changed.
  setPercent(percent_);
}

void Slider::setPercent(float percent) {
  percent_ = std::clamp(percent, 0.0f, 100.0f);
  progress_->setPercent(percent_);
  ball_->setPosition(getContentSize().width * percent_ / 100, getContentSize().height / 2);
}

bool Slider::onTouchBegan(const Touch& touch) {
  if (!Widget::onTouchBegan(touch)) return false;
  follow(touch);
  return true;
}

void Slider::onTouchMoved(const Touch& touch) {
  Widget::onTouchMoved(touch);
  follow(touch);
}

void Slider::follow(const Touch& touch) {
  const float width = getContentSize().width;
  // Before a texture gives the slider a width there is nothing to divide by.
  if (width <= 0) return;
  const float x = convertToNodeSpace(touch.getLocation()).x;
  // Rounded to whole percents: x 50 on a width of 150 is 33.3 and gives 33. A finger past either
  // end gives 0 or 100.
  const float percent = std::clamp(std::round(x / width * 100), 0.0f, 100.0f);
  // Small moves within the same percent cause no event.
  if (percent == percent_) return;
  setPercent(percent);
  if (event_) event_(*this, SliderEventType::PercentChanged);
}

}  // namespace pf
