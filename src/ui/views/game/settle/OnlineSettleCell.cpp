/*
 * Fills an online settlement card with its title icon, gold bonus and experience lines. The base
 * class calls for this through newModeUi, and each step adds its nodes to a panel the base class
 * supplies, skipping itself when that panel is absent. The nodes are also kept in members for the
 * getters, which stay null for a line that was not added.
 */
#include "ui/views/game/settle/OnlineSettleCell.h"

#include <algorithm>

#include "services/ManagerRegistry.h"
#include "services/models/title/TitleManager.h"
#include "ui/uikit/NetImage.h"
#include "ui/uikit/RichLabel.h"
#include "services/utils/NumberFunctions.h"
#include "platform/render/Label.h"

namespace mj {

namespace {

constexpr float kTitleScale = 0.45f;
constexpr float kGoldAddFontSize = 18;
constexpr float kGoldAddAbove = 14;
constexpr const char* kPaleYellow = "#fff3b0";
constexpr float kExpFontSize = 24;
constexpr float kExpAddFontSize = 16;
constexpr const char* kCyanText = "#00ffff";
constexpr pf::Color4B kCyan{0, 255, 255, 255};

}  // namespace

// Registers a factory under kClassName, so the card can be made by name from a player's data and
// an index.
void OnlineSettleCell::registerClass() {
  registerCell(kClassName, [](SeatLocalSettlePlayerDataPtr data, int index) -> SettleCellPtr {
    return create<OnlineSettleCell>(std::move(data), index);
  });
}

std::string OnlineSettleCell::goldAddText(std::int64_t addGold) { return "金币加成+" + stringWithNumer(addGold); }

std::string OnlineSettleCell::expText(std::int64_t deltaExp) {
  return "<img src='res/image/icon/icon_small_exp.png' scale='1.0'/>+" + stringWithNumer(deltaExp);
}

std::string OnlineSettleCell::expAddText(std::int64_t addExp) { return "装备加成+" + stringWithNumer(addExp); }

void OnlineSettleCell::newModeUi() {
  // The add steps below read getData() without testing it again, so this check has to come first.
  if (!getData()) return;
  addTitle();
  addGoldLabel();
  addGoldBonus();
  addExperience();
  if (getData()->getBeClear()) addClearFlag();
}

void OnlineSettleCell::addTitle() {
  const auto& spot = getAchievementNode();
  if (!spot) return;
  // A player without a title is looked up as title id 0.
  auto icon = std::make_shared<NetImage>(gMgr().getTitleManager()->getTitleIconUrlById(getData()->getNewtitle().value_or(0)));
  icon->setScale(kTitleScale);
  icon->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  const pf::Size size = spot->getContentSize();
  icon->setPosition(size.width / 2, size.height / 2);
  spot->addChild(icon);
  titleIcon_ = icon;
}

void OnlineSettleCell::addGoldBonus() {
  const auto& bg = getSettleResultBg();
  const std::int64_t addGold = getData()->getAddGold().value_or(0);
  // The bonus line needs both a positive bonus and a positive gold change: a bonus of 50 on a
  // change of −200 adds no label.
  if (!bg || addGold <= 0 || getData()->getDeltaGold() <= 0) return;
  auto label = RichLabel::create(pf::Table{{"fontSize", kGoldAddFontSize},
                                           {"fontColor", kPaleYellow}});
  label->setString(goldAddText(addGold));
  label->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  label->setPosition(bg->getContentSize().width / 2, kGoldAddAbove);
  bg->addChild(label, 2);
  goldAddLabel_ = label;
}

// Centres the experience line in the panel when it stands alone; with a positive bonus it lays
// both out from the left edge. A missing experience value counts as 0 and is still shown.
void OnlineSettleCell::addExperience() {
  const auto& panel = getOtherAddPanel();
  if (!panel) return;
  const pf::Size size = panel->getContentSize();
  auto exp = RichLabel::create(pf::Table{{"fontSize", kExpFontSize}, {"fontColor", kCyanText}});
  exp->setString(expText(getData()->getDeltaExp().value_or(0)));
  exp->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  exp->setPosition(size.width / 2, size.height / 2);
  panel->addChild(exp);
  expLabel_ = exp;

  const std::int64_t addExp = getData()->getAddExp().value_or(0);
  if (addExp <= 0) return;
  auto bonus = pf::Label::createWithSystemFont(expAddText(addExp), "", kExpAddFontSize);
  bonus->setTextColor(kCyan);
  bonus->setAnchorPoint(pf::Vec2(0, 0.5f));
  // The experience line moves left to make room for its bonus; a long experience line pushes the
  // bonus on to its right instead of running under it, and the two shrink together to stay inside
  // the panel.
  exp->setAnchorPoint(pf::Vec2(0, 0.5f));
  exp->setPosition(kExpLeft, size.height / 2);
  const float expWidth = exp->getContentSize().width;
  const float bonusLeft = std::max(kExpBonusLeft, kExpLeft + expWidth + kExpBonusGap);
  const float right = bonusLeft + bonus->getContentSize().width;
  const float room = size.width - kExpLeft;
  // The right margin equals the left one, kExpLeft. In a panel 250 wide, room is 232; a bonus of
  // 100 starting at 174 would end at 274, so the scale is (232 − 18) / (274 − 18), about 0.84. The
  // second test keeps the divisor positive.
  const float scale = right > room && right > kExpLeft ? (room - kExpLeft) / (right - kExpLeft) : 1.0f;
  exp->setScale(exp->getScale() * scale);
  bonus->setScale(bonus->getScale() * scale);
  // Scaling the bonus's offset from kExpLeft, not its whole x, keeps the left edge fixed and
  // shrinks the gap in proportion, so the pair ends exactly at room.
  bonus->setPosition(kExpLeft + (bonusLeft - kExpLeft) * scale, size.height / 2);
  panel->addChild(bonus);
  expAddLabel_ = bonus;
}

}  // namespace mj
