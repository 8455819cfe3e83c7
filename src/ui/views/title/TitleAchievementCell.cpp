/*
 * Draws one achievement as a list row: card, goal text, awards, progress bar, and on the right
 * either a button or the claimed picture. resetData rebuilds the whole row under a fresh content
 * node, so the old parts leave with the old node. Two flags steer the look: isReward stands for
 * reached and getIsDone for claimed, while a missing item array counts as both. Clicks go out
 * through the target, and the row itself changes no achievement data.
 */
#include "ui/views/title/TitleAchievementCell.h"

#include <algorithm>
#include <cstdio>

#include "services/configs/ButtonIdConfig.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/NewAwardInfoNode.h"
#include "ui/uikit/NumberLabelNode.h"

namespace mj {
namespace {

constexpr float kGoalWidth = 330;
constexpr float kLeft = 24;
constexpr float kButtonRight = 90;
constexpr float kBackLower = 20;
const pf::Color4B kBrown{0x71, 0x38, 0x15, 255};
const pf::Color4B kGreen{0x1f, 0x66, 0x27, 255};
const pf::Color3B kCountColour{0x71, 0x38, 0x15};

bool hasItems(const AchievementData& a) { return a.getItemDataArr().has_value(); }
bool complete(const AchievementData& a) { return a.isReward() || !hasItems(a); }

}  // namespace

TitleAchievementCell::TitleAchievementCell(const pf::Size& size) : size_(size) { setContentSize(size); }

std::string TitleAchievementCell::goalText(const AchievementData& a) {
  // A maximum of 0 is tested first, so an achievement without a count shows its bare text even
  // when it is complete. Otherwise an unfinished 3 of 10 adds "(3/10)".
  if (a.getMaxProgress() == 0) return a.getContent();
  if (complete(a)) return a.getContent() + "(已达成)";
  char counts[48];
  std::snprintf(counts, sizeof counts, "(%d/%d)", a.getProgress(), a.getMaxProgress());
  return a.getContent() + counts;
}

// Complete rows fill the bar whatever the numbers say. Otherwise the share is scaled to 238 with
// 42 as the least visible width: 5 of 10 gives 119, 1 of 10 would be 23.8 and becomes 42, and 0
// gives 0, which makes resetData hide the fill.
float TitleAchievementCell::barWidth(const AchievementData& a) {
  if (complete(a)) return kBarWidth;
  if (a.getProgress() <= 0 || a.getMaxProgress() <= 0) return 0;
  return std::max(kBarMinWidth, kBarWidth * static_cast<float>(a.getProgress()) / static_cast<float>(a.getMaxProgress()));
}

void TitleAchievementCell::clearContent() {
  if (content_) content_->removeFromParent();
  content_ = pf::Node::create();
  content_->setContentSize(size_);
  addChild(content_);
  button_.reset();
  claimed_.reset();
  fill_.reset();
}

void TitleAchievementCell::resetData(const AchievementDataPtr& achievement) {
  data_ = achievement;
  clearContent();
  if (!achievement) return;
  const AchievementData& a = *achievement;
  auto back = pf::Scale9Sprite::create("res/image/alert/alert_public_b_01.png", pf::Rect(20, 20, 20, 20));
  back->setPreferredSize(pf::Size(size_.width, size_.height - kBackLower));
  back->setAnchorPoint(pf::Vec2(0, 0));
  content_->addChild(back, 0);
  // The card is anchored at the bottom, so the 20 by which it is shorter than the cell stay free
  // at the top. In a cell 138 high the card is 118 and its middle 59.
  const float middle = (size_.height - kBackLower) / 2;

  goal_ = pf::Label::createWithSystemFont(goalText(a), "", 24);
  goal_->setTextColor(kBrown);
  goal_->setWidth(kGoalWidth);
  goal_->setAnchorPoint(pf::Vec2(0, 0.5f));
  goal_->setPosition(kLeft, middle + 22);
  content_->addChild(goal_, 1);

  if (hasItems(a)) {
    auto label = pf::Label::createWithSystemFont("进度", "", 22);
    label->setTextColor(kGreen);
    label->setAnchorPoint(pf::Vec2(0, 0.5f));
    label->setPosition(kLeft, middle - 24);
    content_->addChild(label, 1);
    auto award = std::make_shared<NewAwardInfoNode>();
    award->resetDataArr(a.getItemDataArr(), kCountColour);
    award->setScale(0.8f);
    award->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    award->setPosition(kLeft + kGoalWidth + 80, middle);
    content_->addChild(award, 1);
  }

  const pf::Vec2 bar(kLeft + 60, middle - 24);
  auto barBack = pf::Scale9Sprite::create("image/alert/public_load_b_02.png", pf::Rect(16, 16, 4, 4));
  barBack->setPreferredSize(pf::Size(kBarWidth, kBarHeight));
  barBack->setAnchorPoint(pf::Vec2(0, 0.5f));
  barBack->setPosition(bar);
  content_->addChild(barBack, 1);
  const float width = barWidth(a);
  fill_ = pf::Scale9Sprite::create("image/public/public_load_b_01.png", pf::Rect(16, 14, 4, 4));
  fill_->setPreferredSize(pf::Size(width, kBarHeight));
  fill_->setAnchorPoint(pf::Vec2(0, 0.5f));
  fill_->setPosition(bar);
  fill_->setVisible(width > 0);
  content_->addChild(fill_, 2);
  auto numbers = std::make_shared<NumberLabelNode>();
  // Progress beyond the maximum is capped for display: 12 of 10 reads as 10 of 10.
  numbers->updateProgressLabel(std::min(a.getProgress(), a.getMaxProgress()), a.getMaxProgress());
  numbers->setPosition(bar.x + kBarWidth / 2, bar.y);
  content_->addChild(numbers, 3);

  const pf::Vec2 right(size_.width - kButtonRight, middle);
  const bool claimed = a.getIsDone() || !hasItems(a);
  if (claimed) {
    claimed_ = pf::Sprite::createWithSpriteFrameName(kClaimedFrame);
    claimed_->setPosition(right);
    content_->addChild(claimed_, 2);
    return;
  }
  const bool reached = a.isReward();
  button_ = ButtonHelper::createButtonWithType(reached ? kA2YellowButton : kA2GreenButton, reached ? kClaimTitle : kGoTitle);
  if (!button_) return;
  button_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  button_->setPosition(right);
  // The cell holds the button and the button holds the listener, so a shared pointer in the
  // listener would form a cycle. shared_from_this also means that a shared_ptr must already own
  // the cell when resetData runs.
  std::weak_ptr<TitleAchievementCell> weak = std::static_pointer_cast<TitleAchievementCell>(shared_from_this());
  button_->setClickedListener([weak, reached](VKButton&, bool) {
    auto self = weak.lock();
    if (!self) return;
    if (auto target = self->target_.as<TitleAchievementCellTarget>()) {
      if (reached) target->titleCellDidClickedAward(*self);
      else target->titleCellDidClickedAction(*self);
    }
  });
  content_->addChild(button_, 2);
}

}  // namespace mj
