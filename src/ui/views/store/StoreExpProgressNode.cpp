/*
 * Draws a points bar from two nine-slice sprites, resizing only the fill on each reset.
 */
#include "ui/views/store/StoreExpProgressNode.h"

#include <algorithm>

namespace mj {

StoreExpProgressNode::StoreExpProgressNode(float width) : width_(width) {
  setContentSize(pf::Size(width, kHeight));
  track_ = pf::Scale9Sprite::create(kTrackImage);
  track_->setPreferredSize(pf::Size(width, kHeight));
  track_->setAnchorPoint(pf::Vec2(0, 0));
  addChild(track_);
  fill_ = pf::Scale9Sprite::create(kFillImage);
  fill_->setAnchorPoint(pf::Vec2(0, 0.5f));
  fill_->setPosition(0, kHeight / 2);
  fill_->setVisible(false);
  addChild(fill_, 1);
}

void StoreExpProgressNode::resetExp(long long value, int, long long maximum) {
  // A maximum of zero or less counts as empty and avoids the division; values outside the range
  // are clamped. 150 of 200 on a bar of 300 gives a fill of 225.
  const double part = maximum > 0 ? std::clamp(static_cast<double>(value) / static_cast<double>(maximum), 0.0, 1.0) : 0.0;
  fillWidth_ = static_cast<float>(width_ * part);
  fill_->setVisible(fillWidth_ > 0);
  // At zero width the fill is only hidden and keeps its last size.
  if (fillWidth_ > 0) fill_->setPreferredSize(pf::Size(fillWidth_, kHeight - 4));
}

}  // namespace mj
