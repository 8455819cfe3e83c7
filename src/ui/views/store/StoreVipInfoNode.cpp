/*
 * Draws the store's VIP bar and fills it from two records, the current level's and the next one's.
 * The constructor builds every element with placeholder texts, so reloadView() only changes what
 * is there and can run any number of times. It sets the badge, tip and points bar itself and
 * leaves the line about the next bonus to refreshNextLine(), which may name a later level than the
 * next. Texts come from the static helpers, while a touch listener and the button handle input.
 */
#include "ui/views/store/StoreVipInfoNode.h"

#include <algorithm>
#include <cstdio>

#include "services/ManagerRegistry.h"
#include "services/configs/ButtonIdConfig.h"
#include "services/configs/PlistResConfig.h"
#include "services/models/vip/VipManager.h"
#include "services/utils/NodeHelpers.h"
#include "ui/uikit/AppContext.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/views/system/SystemAlertOpeners.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/render/Scale9Sprite.h"

namespace mj {
namespace {

// Places inside the bar, before build() shifts them for narrow screens; the two y values are the
// upper and lower text lines.
constexpr float kBadgeScale = 0.6f;
constexpr float kLeftX = 40;
constexpr float kTipX = 110;
constexpr float kRightX = 440;
constexpr float kFrameX = 690;
constexpr float kButtonX = 810;
constexpr float kUpperY = 66;
constexpr float kLowerY = 28;
const pf::Color4B kTextColor(255, 238, 200, 255);
const pf::Color4B kBonusColor(255, 214, 60, 255);

// Null when there is no app, so callers test the result.
ScreenContextPtr screenNow() { return app() ? app()->getScreen() : nullptr; }

pf::LabelPtr text(const std::string& value, float size, const pf::Color4B& colour) {
  auto label = pf::Label::createWithSystemFont(value, "", size);
  label->setTextColor(colour);
  label->setAnchorPoint(pf::Vec2(0, 0.5f));
  return label;
}

}  // namespace

StoreVipInfoNode::StoreVipInfoNode() { build(); }

std::string StoreVipInfoNode::getCurLvlText(int level) { return "当前VIP" + std::to_string(level) + "购买金币"; }
std::string StoreVipInfoNode::getNextLvlText(int level) { return "升级到VIP" + std::to_string(level) + "购买金币"; }
std::string StoreVipInfoNode::getBonusText(int percent) { return "赠送" + std::to_string(percent) + "%"; }

std::string StoreVipInfoNode::yuanText(long long points) {
  char buffer[32];
  // Whole and tenth are split in integers, which avoids rounding; 30 points first give "3.0" and
  // the next lines cut that to "3". The caller passes positive amounts only, as a negative
  // remainder would bring its own sign.
  std::snprintf(buffer, sizeof buffer, "%lld.%lld", points / 10, points % 10);
  std::string yuan = buffer;
  if (points % 10 == 0) yuan = std::to_string(points / 10);
  return yuan;
}

void StoreVipInfoNode::build() {
  setContentSize(pf::Size(kWidth, kHeight));
  if (const ScreenContextPtr screen = screenNow()) screen->addPlist(PlistResConfig::WHITE_NUM_PLIST);
  KitAtlas::addPlist(PlistResConfig::SHOP_PLIST);
  auto back = pf::Scale9Sprite::create("#shop_ui_bg3.png");
  back->setPreferredSize(pf::Size(kWidth, kHeight));
  back->setAnchorPoint(pf::Vec2(0, 0));
  addChild(back);

  const float screenWidth = pf::Director::getInstance().getVisibleSize().width;
  pf::Vec2 left(0, 0), right(0, 0);
  // Narrow screens draw both groups inwards. At 800 the tip moves from x 110 to 140 and the button
  // from 810 to 780, both 15 lower; at exactly 960 the shift is 15 sideways; above that there is
  // none.
  if (screenWidth < 960) {
    left = pf::Vec2(30, -15);
    right = pf::Vec2(-30, -15);
  } else if (screenWidth == 960) {
    left = pf::Vec2(15, 0);
    right = pf::Vec2(-15, 0);
  }
  badge_ = std::make_shared<VipIconNode>();
  badge_->setScale(kBadgeScale);
  badge_->setPosition(left.x + kLeftX + 15, left.y + kHeight / 2);
  addChild(badge_, 1);
  tip_ = text("任意消费3元，可免费提升至VIP1", 20, kTextColor);
  tip_->setPosition(left.x + kTipX, left.y + kUpperY);
  addChild(tip_, 1);
  progress_ = std::make_shared<StoreExpProgressNode>(StoreExpProgressNode::kDefaultWidth);
  // Lowered by half its height so that the bar and the count over it share one centre line.
  progress_->setPosition(left.x + kTipX, left.y + kLowerY - StoreExpProgressNode::kHeight / 2);
  addChild(progress_, 1);
  count_ = std::make_shared<NumberLabelNode>();
  count_->updateProgressLabel(0, 0);
  count_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  count_->setPosition(left.x + kTipX + StoreExpProgressNode::kDefaultWidth / 2, left.y + kLowerY);
  addChild(count_, 2);

  curLine_ = text(getCurLvlText(0), 20, kTextColor);
  curLine_->setPosition(right.x + kRightX, right.y + kUpperY);
  addChild(curLine_, 1);
  curBonus_ = text(getBonusText(0), 20, kBonusColor);
  curFrame_ = bonusFrame(curBonus_, right.x + kFrameX, right.y + kUpperY);
  nextLine_ = text(getNextLvlText(0), 20, kTextColor);
  nextLine_->setPosition(right.x + kRightX, right.y + kLowerY);
  addChild(nextLine_, 1);
  nextBonus_ = text(getBonusText(0), 20, kBonusColor);
  nextFrame_ = bonusFrame(nextBonus_, right.x + kFrameX, right.y + kLowerY);

  button_ = ButtonHelper::createButtonWithType(kA3YellowButton, std::string("VIP特权"));
  // The first helper can return no button; a plain text button then takes its place, so the lines
  // below have one to set up.
  if (!button_) button_ = ButtonHelper::createScaleButton(text("VIP特权", 22, kTextColor), 1.06f, pf::Size(120, 50));
  button_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  button_->setPosition(right.x + kButtonX, right.y + kHeight / 2);
  button_->setClickedListener([this](VKButton&, bool) { vipPrivilegeOnClicked(); });
  addChild(button_, 2);
  swallowTouches();
}

pf::NodePtr StoreVipInfoNode::bonusFrame(const pf::LabelPtr& bonus, float x, float y) {
  auto frame = pf::Scale9Sprite::create("#shop_ui_bg5.png");
  frame->setPreferredSize(pf::Size(86, 30));
  frame->setPosition(x, y);
  addChild(frame, 1);
  // text() anchors labels at their left edge; the bonus is centred in its frame instead, whatever
  // its number of digits.
  bonus->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  bonus->setPosition(x, y);
  addChild(bonus, 2);
  return frame;
}

// The goods list runs under the bar; touches on the bar stay with it.
void StoreVipInfoNode::swallowTouches() {
  auto listener = pf::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  // A hidden bar claims no touches.
  listener->onTouchBegan = [this](const pf::Touch& touch) { return isVisible() && hitTest(touch.getLocation()); };
  pf::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, this);
}

void StoreVipInfoNode::reloadView(const VipDataPtr& current, const VipDataPtr& next) {
  if (!current) return;
  KitAtlas::addPlist(PlistResConfig::VIP_NUM_PLIST);
  const int level = current->getLevel();
  const long long points = current->getIntegral();
  // The goal is the next level's; at the top level the current record's own figure takes over.
  const long long goal = next ? next->getMaxIntegral() : current->getMaxIntegral();
  // A next record with the same level as the current one marks a player without VIP; the badge
  // goes grey and the current line says so.
  const bool noVip = next && level == next->getLevel();

  badge_->setLevelIcon("<img src='#vip_num_" + std::to_string(level) + ".png' scale=1.12 />", "#" + current->getIcon());
  NodeHelpers::setGray(*badge_, noVip);
  badgeGrey_ = noVip;
  // At the top level with points still short there is no next level to name: the tip says so.
  if (goal <= points || !next) {
    tip_->setString(kFullTip);
  } else {
    // With 12 points and a goal of 30, 18 are missing and the tip asks for 1.8 yuan. next can't be
    // null here, as the branch above takes that case.
    tip_->setString("任意消费" + yuanText(goal - points) + "元，可免费提升至VIP" + std::to_string(next->getLevel()));
  }
  // Points beyond the goal are cut to it: 45 of 30 shows as 30 of 30, a full bar.
  const long long shown = std::min(points, goal);
  progress_->resetExp(shown, level, goal);
  count_->updateProgressLabel(static_cast<long>(shown), static_cast<long>(goal));
  curLine_->setString(noVip ? std::string("当前非VIP购买金币") : getCurLvlText(level));
  curBonus_->setString(getBonusText(current->getShopGoldAddPer()));
  refreshNextLine(current, next);
}

void StoreVipInfoNode::refreshNextLine(const VipDataPtr& current, const VipDataPtr& next) {
  if (!next) {
    nextLine_->setString(kTopBonusText);
    nextBonus_->setVisible(false);
    nextFrame_->setVisible(false);
    // The top-level text takes the line alone, without a bonus frame. The flag lets the shift of
    // 80 happen once; otherwise each reload would push the line further right.
    if (!nextLineMoved_) {
      nextLine_->setPositionX(nextLine_->getPositionX() + kTopLineShift);
      nextLineMoved_ = true;
    }
    return;
  }
  auto vip = gMgr().getVipManager();
  const int bonus = current->getShopGoldAddPer();
  VipDataPtr named = next;
  // The line should name a level that gives more than now. If current gives 10 and next 15, next
  // itself is named; if both give 10, the VIP manager is asked with 10, and if next gives nothing,
  // with 0.
  if (next->getShopGoldAddPer() <= 0) {
    named = vip->getAddGoldBeginLevelVipData(0);
  } else if (next->getShopGoldAddPer() == bonus) {
    named = vip->getAddGoldBeginLevelVipData(bonus);
  }
  // When the manager finds no such level, the line falls back to level 0 and 0%.
  nextLine_->setString(getNextLvlText(named ? named->getLevel() : 0));
  nextBonus_->setString(getBonusText(named ? named->getShopGoldAddPer() : 0));
  // Shown again, since an earlier reload at the top level may have hidden them.
  nextBonus_->setVisible(true);
  nextFrame_->setVisible(true);
}

void StoreVipInfoNode::vipPrivilegeOnClicked() {
  const ScreenContextPtr screen = screenNow();
  // Without a screen or its alert layer the tap does nothing.
  if (screen && screen->getAlertRootLayer()) SystemAlertOpeners(*screen->getAlertRootLayer()).showVipAlertLayer(pf::Table::object());
}

}  // namespace mj
