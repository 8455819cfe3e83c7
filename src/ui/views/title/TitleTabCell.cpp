/*
 * Draws one title tab from stacked layers: stretched backgrounds, the icon, the badge animation,
 * the red point and the corner marks. The cell takes no decisions about the title's state; its
 * owner calls the show and hide methods, and several of them also switch the icon's grey, so their
 * order matters. While the badge plays the icon is hidden, and the end of the play brings it back.
 */
#include "ui/views/title/TitleTabCell.h"

#include "services/models/achievement/AchievementData.h"
#include "services/utils/NodeHelpers.h"

namespace mj {
namespace {

constexpr float kIconScale = 0.5f;
constexpr float kMarkInset = 4;
constexpr int kIconZ = 2, kAnimZ = 3, kPointZ = 4, kMarkZ = 5;

// A tab picture stretched over the whole cell.
pf::SpritePtr background(const char* frame) {
  auto sprite = pf::Sprite::createWithSpriteFrameName(frame);
  const pf::Size size = sprite->getContentSize();
  if (size.width > 0 && size.height > 0) {
    // Width and height are scaled apart, so the picture fills 248 by 96 whatever its own
    // proportions.
    sprite->setScaleX(TitleTabCell::kWidth / size.width);
    sprite->setScaleY(TitleTabCell::kHeight / size.height);
  }
  sprite->setPosition(TitleTabCell::kWidth / 2, TitleTabCell::kHeight / 2);
  return sprite;
}

}  // namespace

TitleTabCell::TitleTabCell() : VKButton(pf::Table{{"isSwallowTouches", false}}) {}

std::shared_ptr<TitleTabCell> TitleTabCell::create() {
  auto cell = std::make_shared<TitleTabCell>();
  cell->build();
  return cell;
}

void TitleTabCell::build() {
  setContentSize(pf::Size(kWidth, kHeight));
  auto normal = background("btn_tab2_normal.png");
  auto on = background("btn_tab2_on.png");
  // The same picture as the on state, but a second sprite, since each state's background is a
  // child node of its own.
  auto selected = background("btn_tab2_on.png");
  for (const auto& node : {normal, on, selected}) addChild(node, 0);
  setNormalBackground(normal);
  setOnBackground(on);
  setSelectedBackground(selected);
  icon_ = std::make_shared<NetImage>(std::nullopt, std::string("#") + AchievementData::kDefaultIcon);
  icon_->setContentSize(pf::Size(345, 164));
  icon_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  // Half size turns 345 by 164 into 172.5 by 82, which fits inside the cell.
  icon_->setScale(kIconScale);
  icon_->setPosition(kWidth / 2, kHeight / 2);
  addChild(icon_, kIconZ);
  obtained_ = pf::Sprite::createWithSpriteFrameName(kObtainedMark);
  equipped_ = pf::Sprite::createWithSpriteFrameName(kEquippedMark);
  for (const auto& mark : {obtained_, equipped_}) {
    mark->setAnchorPoint(pf::Vec2(0, 1));
    mark->setPosition(kMarkInset, kHeight - kMarkInset);
    mark->setVisible(false);
    addChild(mark, kMarkZ);
  }
  setIconGrey(true);
}

// Changes the data and icon only; marks, red point and a running animation stay as they were until
// their own methods are called.
void TitleTabCell::resetData(const TitleDataPtr& title) {
  data_ = title;
  icon_->setUrl(title ? std::optional<std::string>(title->getIconUrl()) : std::nullopt);
  setIconGrey(true);
}

void TitleTabCell::setIconGrey(bool grey) {
  grey_ = grey;
  NodeHelpers::setGray(*icon_, grey);
}

void TitleTabCell::showRedPoint() {
  // The old point is replaced, not updated, so a repeated call shows the current count and never
  // stacks two points.
  if (redPoint_) redPoint_->removeFromParent();
  redPoint_ = std::make_shared<RedPointNode>(pf::Table{{"content", data_ ? data_->getRedPointNum() : 0}});
  redPoint_->setPosition(kWidth - 18, kHeight - 18);
  redPoint_->show();
  addChild(redPoint_, kPointZ);
}

void TitleTabCell::hideRedPoint() {
  if (redPoint_) redPoint_->removeFromParent();
  redPoint_.reset();
}

void TitleTabCell::showGetedFlay() {
  setIconGrey(false);
  obtained_->setVisible(true);
}

// Also turns the icon grey again, so for an equipped title this has to come before
// showGetedEquip(), not after it.
void TitleTabCell::hideGetedFlay() {
  setIconGrey(true);
  obtained_->setVisible(false);
}

void TitleTabCell::showGetedEquip() {
  setIconGrey(false);
  equipped_->setVisible(true);
}

void TitleTabCell::hideGetedEquip() { equipped_->setVisible(false); }

void TitleTabCell::startTitleAnim() {
  // Hidden before play, because a badge without resources calls back at once and stopTitleAnim()
  // must have the last word on the icon.
  hideSelectedIcon();
  if (anim_ || !data_) return;
  anim_ = NodeBase::create<TitleAnimNode>(data_->getId());
  anim_->setScale(kIconScale);
  anim_->setPosition(kWidth / 2, kHeight / 2);
  addChild(anim_, kAnimZ);
  // A weak reference, so that the pending callback neither keeps a removed cell alive nor touches
  // a destroyed one.
  std::weak_ptr<TitleTabCell> weak = std::static_pointer_cast<TitleTabCell>(shared_from_this());
  const auto playing = anim_;  // kept alive: a badge without art ends within play
  playing->play([weak] {
    if (auto self = weak.lock()) self->stopTitleAnim();
  });
}

void TitleTabCell::stopTitleAnim() {
  if (anim_) anim_->removeFromParent();
  anim_.reset();
  showSelectedIcon();
}

}  // namespace mj
