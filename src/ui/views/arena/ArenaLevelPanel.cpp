/*
 * Draws the arena levels as a bar chart on a dark frame, one column per level from left to right.
 * barHeights works out all heights first, and the constructor then places each bar on the axis
 * with its range and badge above it. The entries of levels must not be null, since they are
 * dereferenced unchecked.
 */
#include "ui/views/arena/ArenaLevelPanel.h"

#include "ui/views/arena/ArenaHomeLevelCell.h"
#include "platform/render/DrawNode.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Scale9Sprite.h"

namespace mj {

namespace {
constexpr pf::Color4B kFrameColor{0, 0, 0, 70};
constexpr pf::Color4F kAxisColor{1, 0.93f, 0.6f, 1};
// The range sits on the bar's top, the badge above the range.
constexpr float kRangeLift = 14;
constexpr float kBadgeLift = 28;
}  // namespace

void ArenaLevelPanel::layFrame(pf::Node& page) {
  page.addChild(pf::LayerColor::create(kFrameColor, page.getContentSize().width, page.getContentSize().height), 0);
}

// Each height builds on the previous one, adding the distance from the first level's maximum. The
// last level counts with its minimum. With maxima 100 and 200 and a last minimum of 201, the bars
// get kFirstHeight plus 0, 100 and 201 times kHeightPerPoint.
std::vector<float> ArenaLevelPanel::barHeights(const std::vector<ArenaLevelDataPtr>& levels) {
  std::vector<float> heights;
  if (levels.empty()) return heights;
  const long long firstMax = levels.front()->getMaxPoint();
  double height = kFirstHeight;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const bool last = i + 1 == levels.size();
    const long long value = last ? levels[i]->getMinPoint() : levels[i]->getMaxPoint();
    height += static_cast<double>(value - firstMax) * kHeightPerPoint;
    heights.push_back(static_cast<float>(height));
  }
  return heights;
}

// A level from 100 to 199 reads "100~199"; as the last one it reads "100+".
std::string ArenaLevelPanel::rangeText(const ArenaLevelData& level, bool last) {
  if (last) return std::to_string(level.getMinPoint()) + "+";
  return std::to_string(level.getMinPoint()) + "~" + std::to_string(level.getMaxPoint());
}

ArenaLevelPanel::ArenaLevelPanel(const std::vector<ArenaLevelDataPtr>& levels) {
  setContentSize(pf::Size(kWidth, kHeight));
  layFrame(*this);
  auto axis = pf::DrawNode::create();
  axis->drawSegment(pf::Vec2(20, kAxisY), pf::Vec2(kWidth - 20, kAxisY), 1.5f, kAxisColor);
  addChild(axis, 2);
  const std::vector<float> heights = barHeights(levels);
  // The check avoids a division by zero when there are no levels.
  const float spacing = levels.empty() ? 0 : (kWidth - 40) / static_cast<float>(levels.size());
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const float x = 20 + spacing * (static_cast<float>(i) + 0.5f);
    auto bar = pf::Scale9Sprite::create("#arena_rule_bar.png");
    bar->setContentSize(pf::Size(kBarWidth, heights[i]));
    // Anchored at its bottom middle, so the bar grows upwards from the axis.
    bar->setAnchorPoint(pf::Vec2(0.5f, 0));
    bar->setPosition(x, kAxisY);
    addChild(bar, 1);
    bars_.push_back(bar);
    auto badge = std::make_shared<ArenaHomeLevelCell>();
    badge->reloadView(levels[i].get());
    badge->setScale(kBadgeScale);
    const float badgeHalf = ArenaHomeLevelCell::kHeight * kBadgeScale / 2;
    badge->setPosition(x, kAxisY + heights[i] + kBadgeLift + badgeHalf);
    addChild(badge, 3);
    auto range = pf::Label::createWithSystemFont(rangeText(*levels[i], i + 1 == levels.size()), "Arial", 18);
    range->setPosition(x, kAxisY + heights[i] + kRangeLift);
    addChild(range, 4);
    ranges_.push_back(range);
  }
}

}  // namespace mj
