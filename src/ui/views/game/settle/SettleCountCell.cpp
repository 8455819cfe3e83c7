/*
 * Counts a gold change up on a settlement card, then plays the effects that close it. addGoldLabel
 * and addClearFlag build the nodes beforehand. playGoldAnim then starts a repeating tick that adds
 * to elapsed_, asks countAt for the figure and countText for its markup. When the figure equals
 * the change, finishCount stops the tick and sets off the flag and streak effects. Without a
 * result background neither node is made, and without the label the count does not start.
 */
#include "ui/views/game/settle/SettleCountCell.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "ui/uikit/KitAtlas.h"
#include "ui/uikit/RichLabel.h"
#include "services/utils/NumberFunctions.h"
#include "platform/base/Random.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/render/Sprite.h"

namespace mj {

namespace {

constexpr float kGoldLabelScale = 0.62f;
constexpr float kGoldLabelRise = 8;
constexpr float kGoldCharSpace = -5;
constexpr const char* kClearFlagImage = "#jiesuan_gz_frame_poc.png";
constexpr const char* kClearFlagBgImage = "#jiesuan_gz_frame_poc_bg.png";
constexpr float kFlagInsetX = 40;
constexpr float kFlagInsetY = 20;
constexpr float kBurstScale = 5;
constexpr float kBurstTime = 0.01f;
constexpr float kSettleDelay = 0.1f;
constexpr float kSettleTime = 0.1f;
constexpr float kDigitsDelay = 0.5f;
constexpr float kDigitGrow = 0.5f;
constexpr float kDigitGrowTime = 0.05f;
constexpr float kDigitShrinkTime = 0.03f;
constexpr float kDigitStagger = 0.1f;

}  // namespace

// The share of the change counted by now, never past the whole: the double is cast only while it
// is short of the change, so any 64-bit change counts up to itself and ends.
std::int64_t SettleCountCell::countAt(std::int64_t change, double elapsed, int jitter) {
  // The jitter scales the share: at 0.3 s with a jitter of 100 it is 0.6 * 1.1 = 0.66, so a change
  // of 1234 shows 814. With jitters from -100 to 100 the share passes 1 somewhere from tick 14 to
  // tick 17.
  const double share = elapsed / kCountTime * (1 + jitter / 1000.0);
  if (share >= 1) return change;
  if (share <= 0) return 0;
  // Rounding down moves a loss away from zero: -1234 at a share of 0.66 gives -815, and a change
  // of -1 is complete on the first tick.
  const double shown = std::floor(static_cast<double>(change) * share);
  // A very large change may round when it becomes a double, so a product that reaches it returns
  // the integer itself instead of being cast back.
  if (change > 0) return shown >= static_cast<double>(change) ? change : static_cast<std::int64_t>(shown);
  return shown <= static_cast<double>(change) ? change : static_cast<std::int64_t>(shown);
}

std::string SettleCountCell::countText(std::int64_t change, std::int64_t shown, const std::string& goldIconName) {
  std::string text = "<img src='res/image/icon/" + goldIconName + "' scale='0.92'/>";
  // Zero takes the win digits whatever the sign of the change.
  if (shown == 0) return text + settleWithNumer(0, kWinPrefix, true, 1);
  if (change < 0) return text + settleWithNumer(std::max(change, shown), kLossPrefix, true, 1);
  return text + settleWithNumer(std::min(change, shown), kWinPrefix, true, 1);
}

void SettleCountCell::addGoldLabel() {
  const auto& bg = getSettleResultBg();
  if (!bg) return;
  goldLabel_ = RichLabel::create(pf::Table{{"charSpace", kGoldCharSpace}});
  goldLabel_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  goldLabel_->setScale(kGoldLabelScale);
  const pf::Size size = bg->getContentSize();
  goldLabel_->setPosition(size.width / 2, size.height / 2 + kGoldLabelRise);
  bg->addChild(goldLabel_, 2);
}

void SettleCountCell::addClearFlag() {
  const auto& bg = getSettleResultBg();
  if (!bg) return;
  KitAtlas::addPlist("texture/jiesuan_gz.plist");
  auto backing = pf::Sprite::create(kClearFlagBgImage);
  auto flag = pf::Sprite::create(kClearFlagImage);
  const pf::Size backingSize = backing->getContentSize();
  // The resting place lets the backing stick out 40 past the right end and 20 below the bottom.
  // For a background 300 wide and a backing of 100 by 60 it is (290, 10), and the sprites start at
  // (430, 32).
  const pf::Vec2 rest(bg->getContentSize().width - backingSize.width / 2 + kFlagInsetX,
                      backingSize.height / 2 - kFlagInsetY);
  for (const pf::SpritePtr& sprite : {backing, flag}) {
    sprite->setOpacity(0);
    sprite->setPosition(rest.x + kFlagShiftX, rest.y + kFlagShiftY);
  }
  bg->addChild(backing, 2);
  bg->addChild(flag, 3);
  clearFlagBg_ = backing;
  clearFlag_ = flag;
}

void SettleCountCell::playGoldAnim() {
  // countTick uses the label and the record without checking them, so both must exist before the
  // tick starts.
  if (!goldLabel_ || !getData()) return;
  elapsed_ = 0;
  counting_ = true;
  // The delay comes first in the sequence, so the first figure appears one step after the call.
  runAction(pf::RepeatForever::create(pf::Sequence::create(
      {pf::DelayTime::create(float(kCountStep)), pf::CallFunc::create([this] { countTick(); })})));
}

void SettleCountCell::countTick() {
  const std::int64_t change = getData()->getDeltaGold();
  elapsed_ += kCountStep;
  // A fresh jitter for each tick makes the digits advance in uneven steps.
  std::int64_t shown = countAt(change, elapsed_, pf::random().next(-kCountJitter, kCountJitter));
  if (shown == change) {
    finishCount();
    shown = change;
  }
  goldLabel_->setString(countText(change, shown, getGoldIconName()));
}

void SettleCountCell::finishCount() {
  // The tick runs as an action of the card itself, so this ends it along with any other action on
  // the card. The tick that called this still goes on to write the final text.
  stopAllActions();
  counting_ = false;
  showClearFlag();
  playWinsAnim();
}

void SettleCountCell::showClearFlag() {
  for (const pf::NodePtr& node : {clearFlagBg_, clearFlag_}) {
    if (!node) continue;
    // The move is the exact opposite of the offset given in addClearFlag, so it ends on the
    // resting place. It is relative, so a second run would carry the flag past it.
    node->runAction(pf::Spawn::create({pf::FadeIn::create(kFlagSlideTime),
                                       pf::MoveBy::create(kFlagSlideTime, pf::Vec2(-kFlagShiftX, -kFlagShiftY))}));
  }
}

void SettleCountCell::playWinsAnim() {
  // Only a row whose streak flag the base showed plays it; a row without a win keeps it hidden.
  const auto& flag = getShengLiFlagNode();
  if (flag && flag->isVisible()) {
    const auto children = flag->getChildren();
    for (std::size_t i = 0; i < children.size(); ++i) {
      const pf::NodePtr& child = children[i];
      // The scale is read before the burst starts, because the last step has to return to it.
      const float scale = child->getScale();
      const bool last = i + 1 == children.size();
      pf::NodePtr flagRef = flag;
      // Each child grows to five times its scale while fading out, waits 0.1 s, then shrinks back
      // while fading in, 0.21 s in all.
      child->runAction(pf::Sequence::create(
          {pf::Spawn::create({pf::FadeOut::create(kBurstTime), pf::ScaleTo::create(kBurstTime, scale * kBurstScale)}),
           pf::CallFunc::create([flagRef, last] {
             if (last) flagRef->setVisible(true);
           }),
           pf::DelayTime::create(kSettleDelay),
           pf::Spawn::create({pf::FadeIn::create(kSettleTime), pf::ScaleTo::create(kSettleTime, scale)})}));
    }
  }
  // The streak count is a rich label: its digit images are its elements, not its children.
  auto wins = std::dynamic_pointer_cast<RichLabel>(getWinsLabel());
  // The cast gives null for a missing label and for one of another type; the digits then stay
  // still.
  if (!wins) return;
  std::vector<pf::NodePtr> digits;
  for (std::size_t i = 0; i < wins->getElementCount(); ++i) digits.push_back(wins->getElementWithIndex(static_cast<int>(i)));
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // The digits start together after 0.5 s, and the stagger lengthens both halves of the pulse.
    // Digits 0, 1 and 2 peak at 0.55, 0.65 and 0.75 s and are back at their scale at 0.58, 0.78
    // and 0.98 s.
    const float stagger = kDigitStagger * float(i);
    const float scale = digits[i]->getScale();
    digits[i]->runAction(pf::Sequence::create({pf::DelayTime::create(kDigitsDelay),
                                               pf::ScaleTo::create(kDigitGrowTime + stagger, scale + kDigitGrow),
                                               pf::ScaleTo::create(kDigitShrinkTime + stagger, scale)}));
  }
}

}  // namespace mj
