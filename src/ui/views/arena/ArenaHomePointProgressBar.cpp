/*
 * Draws the points bar and turns a player's points into a fill width and a row of digit images.
 * reloadView reads the numbers, asks fillRatio for the share and then updates the fill and the
 * digits, both from points clamped to zero or more.
 */
#include "ui/views/arena/ArenaHomePointProgressBar.h"

#include <algorithm>

#include "ui/uikit/KitAtlas.h"
#include "platform/base/TableReader.h"

namespace mj {

ArenaHomePointProgressBar::ArenaHomePointProgressBar() {
  setContentSize(pf::Size(kTrackWidth, kTrackHeight));
  setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  titleLabel_ = pf::Label::createWithSystemFont("当前竞技积分", "Arial", 22);
  titleLabel_->setAnchorPoint(pf::Vec2(1, 0.5f));
  // A negative x puts the caption to the left of the node, outside its content size.
  titleLabel_->setPosition(-kLabelGap, kTrackHeight / 2);
  addChild(titleLabel_);
  track_ = pf::Scale9Sprite::create(kTrackImage);
  track_->setContentSize(pf::Size(kTrackWidth, kTrackHeight));
  track_->setAnchorPoint(pf::Vec2(0, 0));
  addChild(track_, 1);
  fill_ = pf::Scale9Sprite::create(kFillImage);
  fill_->setContentSize(pf::Size(kFillMinWidth, kTrackHeight));
  fill_->setAnchorPoint(pf::Vec2(0, 0));
  fill_->setVisible(false);
  addChild(fill_, 2);
  pointLabel_ = RichLabel::create();
  pointLabel_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  pointLabel_->setPosition(kTrackWidth / 2, kTrackHeight / 2);
  addChild(pointLabel_, 3);
  setProgressLabelFont(0);
}

// Builds one image tag per character, so 120 becomes the icon followed by the images for 1, 2 and
// 0. Points must not be negative, as a minus sign would become an image name too.
void ArenaHomePointProgressBar::setProgressLabelFont(long long points) {
  KitAtlas::addPlist(kDigitsAtlas);
  std::string text = "<img src='#public_icon_jf.png' />";
  for (char digit : std::to_string(points)) text += std::string("<img src='#white_num_s_") + digit + ".png' />";
  pointLabel_->setString(text);
}

double ArenaHomePointProgressBar::fillRatio(int level, long long minPoint, long long point, long long targetPoint) {
  point = std::max(0LL, point);
  // A target of zero or less counts as reached, which also avoids dividing by zero.
  double ratio = targetPoint > 0 ? std::min(1.0, static_cast<double>(point) / static_cast<double>(targetPoint)) : 1.0;
  if (level <= 1) return ratio;
  // Has to come before the last division, whose divisor would be zero if minimum and target were
  // equal.
  if (point >= targetPoint || targetPoint <= minPoint) return 1;
  if (ratio < 0.5) return 0.5;
  // With minimum 1000, target 1500 and 1200 points: 0.5 + 200 / 500 * 0.5 = 0.7.
  return 0.5 + static_cast<double>(point - minPoint) / static_cast<double>(targetPoint - minPoint) * 0.5;
}

void ArenaHomePointProgressBar::reloadView(const pf::Table& info) {
  if (!info.is_object()) return;
  const int level = pf::TableReader::fieldOr(info, "level", 0);
  const long long minPoint = pf::TableReader::fieldOr(info, "minPoint", 0LL);
  const long long point = std::max(0LL, pf::TableReader::fieldOr(info, "point", 0LL));
  const long long targetPoint = pf::TableReader::fieldOr(info, "targetPoint", 0LL);
  const double ratio = fillRatio(level, minPoint, point, targetPoint);
  // The width runs from 42 to 162, so a ratio of 0.5 gives 42 + 120 * 0.5 = 102.
  fill_->setContentSize(pf::Size(static_cast<float>(kFillMinWidth + (kTrackWidth - kFillMinWidth) * ratio), kTrackHeight));
  // At ratio 0 the fill would still be 42 wide, so it is hidden instead.
  fill_->setVisible(ratio > 0);
  setProgressLabelFont(point);
}

}  // namespace mj
