/*
 * Shows a share of a picture by clipping it, without scaling the picture. setPercentage turns the
 * share into a clipping region, and fillTo runs a FillTo action that calls setPercentage on each
 * update.
 */
#include "ui/views/package/BannerFillBar.h"

#include <algorithm>

#include "platform/engine/ActionInterval.h"

namespace mj {
namespace {

// Moves a bar's percentage linearly to the target.
class FillTo : public pf::ActionInterval {
 public:
  FillTo(float seconds, float to) : to_(to) { setDuration(seconds); }
  void startWithTarget(pf::Node* target) override {
    ActionInterval::startWithTarget(target);
    // Read when the action starts, not when it is made, so the move begins at the share shown
    // then.
    from_ = static_cast<BannerFillBar*>(target)->getPercentage();
  }
  void update(float t) override {
    if (auto* bar = static_cast<BannerFillBar*>(getTarget())) bar->setPercentage(from_ + (to_ - from_) * t);
  }

 private:
  float from_ = 0, to_;
};

}  // namespace

BannerFillBarPtr BannerFillBar::create(const std::string& image, bool fromTop, float percentage) {
  auto bar = std::make_shared<BannerFillBar>();
  auto picture = pf::Sprite::create(image);
  picture->setAnchorPoint(pf::Vec2(0, 0));
  bar->setContentSize(picture->getContentSize());
  bar->setAnchorPoint(pf::Vec2(0, 0));
  bar->clip_ = pf::ClippingRectangleNode::create();
  bar->clip_->addChild(picture);
  bar->addChild(bar->clip_);
  bar->fromTop_ = fromTop;
  // Comes after the content size and the clip node are set, as setPercentage uses both.
  bar->setPercentage(percentage);
  return bar;
}

void BannerFillBar::setPercentage(float percentage) {
  percentage_ = std::clamp(percentage, 0.f, 100.f);
  const pf::Size size = getContentSize();
  const float shown = size.height * percentage_ / 100;
  // For a height of 200 and 25 percent, 50 is shown: from y 150 up when counted from the top,
  // otherwise from 0.
  clip_->setClippingRegion(pf::Rect(0, fromTop_ ? size.height - shown : 0, size.width, shown));
}

void BannerFillBar::fillTo(float percentage, float seconds) {
  runAction(std::make_shared<FillTo>(seconds, percentage));
}

}  // namespace mj
