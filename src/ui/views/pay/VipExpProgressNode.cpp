/*
 * Draws a points bar and, after a purchase, moves it from the old points to the new ones. The
 * constructor builds the sprites and draws the bar at once through resetExp, from the VIP
 * manager's old values in pay state 1 and from the present level's record otherwise.
 * setGoodsAddExp starts the animation: updateVipExpLayer and resetExp hand over to flyMeteor,
 * whose end reads the current record and calls updateProgressEffec. A repeating timer there moves
 * the fill until endFill stops it and tells the parent.
 */
#include "ui/views/pay/VipExpProgressNode.h"

#include <algorithm>
#include <cmath>

#include "platform/base/TableReader.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "services/ManagerRegistry.h"
#include "services/models/user/UserData.h"
#include "services/models/user/UserManager.h"
#include "services/models/vip/VipManager.h"
#include "ui/uikit/extensions/CompatDisplay.h"
#include "ui/views/pay/PayVipInfoNode.h"

namespace mj {
namespace {

const pf::Rect kInsets(16, 8, 4, 20);

// The user's VIP level as the profile has it; 0 without user data.
int userVipLevel() {
  const auto& user = gMgr().getUserManager()->getUserData();
  return user ? user->getVipLevel() : 0;
}

// The threshold of the level above the user's level, or the fallback record's at the top level.
long long nextThreshold(const VipManager& vip, const VipDataPtr& fallback) {
  // At level 3 the record of level 4 gives the threshold. Without a next level the fallback's own
  // threshold serves, and without a fallback 0, which shareOf turns into a full bar.
  if (const auto next = vip.getVipDataByLevel(userVipLevel() + 1)) return next->getMaxIntegral();
  return fallback ? fallback->getMaxIntegral() : 0;
}

// The share of the bar that the points fill; a level without a threshold counts as full.
float shareOf(long long points, long long threshold) {
  if (threshold <= 0) return 1;
  return std::min(1.0f, static_cast<float>(points) / static_cast<float>(threshold));
}

}  // namespace

VipExpProgressNode::VipExpProgressNode(const pf::Table& params) : NodeBase(params) {
  width_ = pf::TableReader::fieldOr(params, "width", kDefaultWidth);
  payState_ = pf::TableReader::fieldOr(params, "payState", 0);
  buildBar();
  if (payState_ == 1) {
    auto vip = gMgr().getVipManager();
    resetExp(vip->getOldVipInteal(), vip->getOldLevel(), vip->getOldVipMaxInteal(), 0);
    return;
  }
  auto vip = gMgr().getVipManager();
  const int level = userVipLevel();
  // Level 0 takes the record of level 1, so a player without a level still has points to show.
  const VipDataPtr present = vip->getVipDataByLevel(std::max(level, 1));
  resetExp(present ? present->getIntegral() : 0, level, nextThreshold(*vip, present), 0);
}

void VipExpProgressNode::buildBar() {
  setContentSize(pf::Size(width_, kHeight));
  track_ = CompatDisplay::newScale9Sprite("image/alert/public_load_b_02.png", pf::Vec2(), pf::Size(width_, kHeight),
                                          kInsets);
  track_->setAnchorPoint(pf::Vec2(0, 0));
  addChild(track_);
  // Width 0 and hidden until resetExp; the left anchor makes later widths grow to the right. The
  // order from back to front is track, fill 1, light 2, digits 3, meteor 4.
  fill_ = CompatDisplay::newScale9Sprite("image/public/public_load_b_01.png", pf::Vec2(), pf::Size(0, kHeight),
                                         kInsets);
  fill_->setAnchorPoint(pf::Vec2(0, 0));
  fill_->setVisible(false);
  addChild(fill_, 1);
  LabelParams caption;
  caption.text = "进度";
  caption.size = 18;
  caption.color = pf::Color3B(120, 70, 30);
  auto label = CompatDisplay::newTTFLabel(caption);
  label->setAnchorPoint(pf::Vec2(1, 0.5f));
  label->setPosition(-8, kHeight / 2);
  addChild(label);
  expLabel_ = std::make_shared<NumberLabelNode>();
  expLabel_->setPosition(width_ / 2, kHeight / 2);
  addChild(expLabel_, 3);
}

// On a bar of 300, 500 of 1000 points give 150, 50 give 15 and are raised to 35, and 0 give 0. A
// threshold of 0 gives the full 300 whatever the points.
float VipExpProgressNode::fillWidthOf(long long points, long long threshold, float barWidth) {
  const long long shown = threshold > 0 ? std::min(points, threshold) : points;
  float width = barWidth * shareOf(shown, threshold);
  if (shown <= 0 && threshold > 0) width = 0;
  if (width > 0 && width < kMinFill) width = kMinFill;
  return width;
}

void VipExpProgressNode::setExpLabelNomber(long long points, long long threshold) {
  expLabel_->updateProgressLabel(static_cast<long>(points), static_cast<long>(threshold));
}

void VipExpProgressNode::resetExp(long long points, std::optional<int>, long long threshold, int animate) {
  // Nothing is redrawn on this path: fill and digits keep their state until the flight ends, and
  // the points only decide how far the meteor flies.
  if (animate > 0) {
    flyMeteor(fillWidthOf(points, threshold, width_));
    return;
  }
  if (threshold > 0) points = std::min(points, threshold);
  setExpLabelNomber(points, threshold);
  const float width = fillWidthOf(points, threshold, width_);
  fill_->setContentSize(pf::Size(width, kHeight));
  fill_->setVisible(width > 0);
  track_->setVisible(true);
}

void VipExpProgressNode::updateVipExpLayer(long long, int animate) {
  auto vip = gMgr().getVipManager();
  resetExp(vip->getOldVipInteal(), vip->getOldLevel(), vip->getOldVipMaxInteal(), animate);
}

void VipExpProgressNode::setGoodsAddExp(const std::shared_ptr<const GoodsData>&) { updateVipExpLayer(0, 1); }

// Three legs of 0.1 s along the bar, dipping below the start, then the new values' fill.
void VipExpProgressNode::flyMeteor(float fillWidth) {
  // A fill of 150 makes a distance of 215, so the legs end at about 36, 107.5 and 215.
  const float distance = fillWidth + 65;
  const pf::Vec2 start(0, kHeight / 2);
  meteor_ = pf::ParticleSystem::create(kMeteorParticle);
  // The record is read when the flight ends, not when it starts, so the fill heads for the values
  // the manager holds by then.
  auto afterFlight = [this] {
    if (meteor_) meteor_->removeFromParent();
    meteor_ = nullptr;
    auto vip = gMgr().getVipManager();
    const VipDataPtr current = vip->getCurrentVipData();
    updateProgressEffec(current ? current->getIntegral() : 0, nextThreshold(*vip, current));
  };
  // Without a particle the same 0.3 s pass, so the fill animation still runs and at the same
  // moment.
  if (!meteor_) {
    runAction(pf::Sequence::create({pf::DelayTime::create(0.3f), pf::CallFunc::create(afterFlight)}));
    return;
  }
  meteor_->setPosition(start);
  addChild(meteor_, 4);
  meteor_->runAction(pf::Sequence::create(
      {pf::MoveTo::create(0.1f, start + pf::Vec2(distance / 6, -3)),
       pf::MoveTo::create(0.1f, start + pf::Vec2(distance / 2, -18)),
       pf::MoveTo::create(0.1f, start + pf::Vec2(distance, -10)), pf::CallFunc::create(afterFlight)}));
}

void VipExpProgressNode::placeLight(float x) {
  if (!light_) return;
  light_->setVisible(true);
  light_->setPosition(x, kHeight / 2);
}

// Steps seldom land on the target, so the exact width is set here. The glow needs a PayVipInfoNode
// as direct parent; under another parent the animation just ends.
void VipExpProgressNode::endFill(float width) {
  fillTimer_.cancel();
  fill_->setContentSize(pf::Size(width, kHeight));
  fill_->setVisible(width > 0);
  if (light_) light_->removeFromParent();
  light_ = nullptr;
  if (auto* parent = dynamic_cast<PayVipInfoNode*>(getParent())) parent->playActionParent();
}

void VipExpProgressNode::updateProgressEffec(long long points, long long threshold) {
  if (threshold > 0) points = std::min(points, threshold);
  setExpLabelNomber(points, threshold);
  if (points <= 0) return;  // nothing moves and no glow follows
  float target = width_ * shareOf(points, threshold);
  float margin = 0;
  // A target of 15 is drawn as 35, and the equal margin lowers the growing limit to 0, so from an
  // empty bar the first tick already ends at 35.
  if (target > 0 && target < kMinFill) {
    target = kMinFill;
    margin = kMinFill;
  }
  const float start = fill_->isVisible() ? fill_->getContentSize().width : 0;
  const bool growing = target >= start;
  float step = std::floor((std::max(target, start) - margin) / 20);
  // Rounding down gives 0 when less than 20 is left after the margin; a step of 0 would never move
  // the position, so a fraction is used, such as 15 / 20 = 0.75.
  if (step <= 0) step = width_ * shareOf(points, threshold) / 20;
  light_ = pf::ParticleSystem::create(kLightParticle);
  if (light_) {
    light_->setVisible(false);
    addChild(light_, 2);
  }
  // Growing counts the width up from the start; shrinking counts what is taken off, from 0. From
  // 60 to 150 the step is 7 and the 13th tick ends the fill; from 200 to 80 it is 10 and the 12th
  // does. The shared pointer keeps the count between ticks.
  auto position = std::make_shared<float>(growing ? start : 0);
  fillTimer_ = scheduleTimer(
      [this, growing, start, target, margin, step, position](float) {
        *position += step;
        if (growing) {
          if (*position < target - margin) {
            fill_->setVisible(true);
            fill_->setContentSize(pf::Size(std::max(*position, kMinFill), kHeight));
            placeLight(*position);
            return;
          }
          endFill(std::min(target, width_));
          return;
        }
        if (std::floor(start - *position) > target) {
          fill_->setContentSize(pf::Size(std::max(start - *position, kMinFill), kHeight));
          placeLight(start - *position);
          return;
        }
        endFill(target);
      },
      kFillTick);
}

}  // namespace mj
