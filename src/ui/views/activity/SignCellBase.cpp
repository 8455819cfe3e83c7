/*
 * Draws a calendar cell in layers, from the background through clipped effects, item slots, name
 * and badge up to the mask and stamp. build makes the fixed nodes once; resetData sets them from a
 * record and from the taken, missed and today flags, which the caller works out. Glow and sparks
 * are created when first needed, then shown or hidden. showSignAnimate plays the change to taken,
 * and its last step settles the background and effects without another resetData. Taps on a slot
 * reach the listener with the cell and the item.
 */
#include "ui/views/activity/SignCellBase.h"

#include <algorithm>

#include "platform/base/TableReader.h"
#include "ui/views/bag/BagDialogParts.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "services/configs/PlatformConfig.h"
#include "services/utils/AudioManager.h"
#include "ui/views/activity/ActivityArt.h"

namespace mj {
namespace {

// The calendars draw the reward icon at 0.69 of its size, and the slot takes touches on it.
constexpr float kSlotScale = 0.69f;
constexpr float kSlotSize = SignItemNode::kSize * kSlotScale;
constexpr std::uint8_t kMaskOpacity = 100;
constexpr float kStampTime = 0.2f;
const pf::Color3B kGrey{200, 200, 200};

// The day's own face: the violet one of the red-envelope days, else the normal one.
std::string ownBackground(const SignDayData& record) {
  return record.getBgName() == "violet" ? ActivityArt::kSignCellViolet : ActivityArt::kSignCell;
}

// The picture shown until the item's sign-in picture has loaded: gold and diamonds have theirs in
// the package, every other item the default picture.
std::string fallbackOf(const ItemDataPtr& item) {
  return ItemIconBase::packagedPictureOf(item->getId()).value_or(BagDialogParts::kDefaultItemIcon);
}

}  // namespace

SignCellBase::SignCellBase(const pf::Table& params) : NodeBase(params) {
  ActivityArt::load();
  const pf::Table& size = pf::TableReader::field(params, "size");
  setContentSize(pf::Size(pf::TableReader::fieldOr(size, "width", 138.f), pf::TableReader::fieldOr(size, "height", 156.f)));
  // The layout has places for one or two slots, so a count of 0 becomes 1 and 5 becomes 2.
  build(std::clamp(pf::TableReader::fieldOr(params, "itemCount", 1), 1, 2));
}

void SignCellBase::build(int itemCount) {
  const pf::Size size = getContentSize();
  background_ = pf::Sprite::create(ActivityArt::kSignCell);
  background_->setPosition(size.width / 2, size.height / 2);
  addChild(background_, 0);
  // The glow and sparks can reach past the cell; this rectangle cuts them off at its edges, below
  // the slots.
  effects_ = pf::ClippingRectangleNode::create(pf::Rect(0, 0, size.width, size.height));
  addChild(effects_, 1);
  for (int i = 0; i < itemCount; ++i) {
    // A single slot is centred; two stand at one and two thirds of the width, so at 46 and 92 in a
    // cell 138 wide.
    const float x = itemCount == 1 ? size.width / 2 : size.width * (i + 1) / 3;
    auto icon = std::make_shared<SignItemNode>(pf::Table{{"needCount", true}});
    icon->setDefaultImage(BagDialogParts::kDefaultItemIcon);
    icon->setScale(kSlotScale);
    icon->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    auto slot = VKButton::createWithNode(pf::Size(kSlotSize, kSlotSize), icon);
    slot->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    slot->setPosition(x, size.height / 2 + 12);
    // The slot keeps its index and not an item, because resetData replaces items_ while the slots
    // stay.
    slot->setClickedListener([this, i](VKButton&, bool) { slotOnClicked(static_cast<std::size_t>(i)); });
    addChild(slot, 2);
    slots_.push_back(slot);
    icons_.push_back(icon);
  }
  name_ = pf::Label::createWithSystemFont("", "", kNameSize);
  name_->setTextColor(pf::Color4B(255, 255, 255, 255));
  name_->setPosition(size.width / 2, 18);
  addChild(name_, 3);
  vip_ = pf::Sprite::create(ActivityArt::kSignVip);
  vip_->setAnchorPoint(pf::Vec2(0, 1));
  vip_->setPosition(2, size.height - 2);
  vip_->setVisible(false);
  addChild(vip_, 4);
  mask_ = pf::LayerColor::create(pf::Color4B(0, 0, 0, kMaskOpacity), size.width, size.height);
  mask_->setVisible(false);
  addChild(mask_, 5);
  stamp_ = pf::Sprite::create(ActivityArt::kSignTaken);
  stamp_->setPosition(size.width / 2, size.height / 2 + 8);
  stamp_->setVisible(false);
  addChild(stamp_, 6);
}

void SignCellBase::setBackground(const std::string& name) {
  backgroundName_ = name;
  // A leading # marks a sprite frame and is dropped from its name; any other name is a texture.
  // Either picture is then stretched over the cell: one 69 wide in a cell 138 wide gets a scaleX
  // of 2.
  if (name.rfind('#', 0) == 0) background_->setSpriteFrame(name.substr(1));
  else background_->setTexture(name);
  const pf::Size own = background_->getContentSize();
  if (own.width > 0 && own.height > 0) {
    background_->setScaleX(getContentSize().width / own.width);
    background_->setScaleY(getContentSize().height / own.height);
  }
}

void SignCellBase::resetData(const SignDayDataPtr& record, bool taken, bool missed, bool today) {
  data_ = record;
  if (!record) return;
  const bool open = today && !taken;
  const std::string own = ownBackground(*record);
  setBackground(open ? ActivityArt::kSignCellToday : own);
  vip_->setVisible(record->getIsVipDouble());
  vip_->setColor(taken ? kGrey : pf::Color3B(255, 255, 255));
  stampTaken_ = taken;
  // When both flags are set, taken wins over missed. The + 1 steps over the first character of the
  // name, the # that setBackground also drops for a sprite frame.
  stamp_->setSpriteFrame(taken ? ActivityArt::kSignTaken + 1 : ActivityArt::kSignExpired + 1);
  stamp_->setVisible(taken || missed);
  // Scale and opacity are put back because showSignAnimate starts the stamp at 5 and 0.
  stamp_->setScale(1);
  stamp_->setOpacity(255);
  mask_->setVisible(taken || missed);
  mask_->setOpacity(kMaskOpacity);
  items_ = record->getItemDataArr();
  for (std::size_t i = 0; i < icons_.size(); ++i) {
    // Slots beyond the record's items hide their icon; items beyond the slots are not drawn.
    const ItemDataPtr item = i < items_.size() ? items_[i] : nullptr;
    icons_[i]->setVisible(item != nullptr);
    if (!item) continue;
    icons_[i]->setDefaultImage(fallbackOf(item));
    icons_[i]->resetData(item);
  }
  // The size is restored before measuring, or the width would be that of a size chosen for the
  // previous name.
  name_->setFontSize(kNameSize);
  name_->setString(record->getName());
  const float width = name_->getContentSize().width;
  // A long name is scaled down to fit its row.
  if (width > kNameWidth) name_->setFontSize(kNameShrinkBase * kNameWidth / width);
  // The glow follows today alone, while the sparks also need the day to be untaken.
  showGlow(today);
  showSparks(open);
}

bool SignCellBase::isLit() const { return backgroundName_ == ActivityArt::kSignCellToday; }

void SignCellBase::showGlow(bool shown) {
  // A cell that has not been today returns here and so carries no glow nodes.
  if (glows_.empty() && !shown) return;
  if (glows_.empty()) {
    for (const auto& slot : slots_) {
      auto glow = pf::Sprite::create(ActivityArt::kSignGlow);
      glow->setPosition(slot->getPosition());
      glow->setOpacity(204);
      glow->runAction(pf::RepeatForever::create(pf::RotateBy::create(1, -20)));
      effects_->addChild(glow);
      glows_.push_back(glow);
    }
  }
  for (const auto& glow : glows_) glow->setVisible(shown);
}

void SignCellBase::showSparks(bool shown) {
  if (!sparks_ && !shown) return;
  if (!sparks_) {
    pf::ParticleSystem::Config config;
    // At 10 sparks a second living 2 seconds on average, about 20 are alive at once, well under
    // this cap. They rise from the whole bottom edge and fade to nothing.
    config.maxParticles = 50;
    config.angle = 90;
    config.angleVar = 10;
    config.speed = 50;
    config.speedVar = 40;
    config.life = 2;
    config.lifeVar = 1;
    config.startSize = 20;
    config.startSizeVar = 5;
    config.emissionRate = 10;
    config.sourceVar = pf::Vec2(getContentSize().width / 2, 0);
    config.startColor = {1, 0.85f, 0.2f, 1};
    config.endColor = {1, 0.7f, 0.1f, 0};
    config.texture = ActivityArt::kSpark;
    config.additive = true;
    sparks_ = std::make_shared<pf::ParticleSystem>(config);
    sparks_->setPosition(getContentSize().width / 2, 0);
    effects_->addChild(sparks_, 1);
  }
  sparks_->setVisible(shown);
}

SignCellBase& SignCellBase::setClickedListener(ClickedListener listener) {
  listener_ = std::move(listener);
  return *this;
}

// A slot without an item still reports its tap, with a null item, so the listener must check for
// that.
void SignCellBase::slotOnClicked(std::size_t index) {
  if (!listener_) return;
  listener_(*this, index < items_.size() ? items_[index] : nullptr);
}

// stampTaken_ turns true at once, but a lit background stays until the last step, so isLit can
// still be true while the stamp lands.
void SignCellBase::showSignAnimate() {
  mask_->setVisible(true);
  mask_->setOpacity(0);
  mask_->runAction(pf::FadeTo::create(kStampTime, kMaskOpacity));
  if (vip_->isVisible()) vip_->runAction(pf::TintTo::create(kStampTime, kGrey.r, kGrey.g, kGrey.b));
  stampTaken_ = true;
  stamp_->setSpriteFrame(ActivityArt::kSignTaken + 1);
  stamp_->setScale(5);
  stamp_->setOpacity(0);
  stamp_->setVisible(true);
  // The cell holds the stamp that runs this action, so a strong pointer would form a cycle for as
  // long as it runs.
  std::weak_ptr<SignCellBase> weak = std::static_pointer_cast<SignCellBase>(shared_from_this());
  stamp_->runAction(pf::Sequence::create(
      {pf::Spawn::create({pf::ScaleTo::create(kStampTime, 1), pf::FadeIn::create(kStampTime)}), pf::CallFunc::create([weak] {
         auto self = weak.lock();
         if (!self || !self->data_) return;
         self->setBackground(ownBackground(*self->data_));
         for (const auto& glow : self->glows_) glow->removeFromParent();
         // With the list empty and sparks_ null, a later showGlow or showSparks builds new nodes
         // instead of using the removed ones.
         self->glows_.clear();
         if (self->sparks_) self->sparks_->removeFromParent();
         self->sparks_ = nullptr;
       })}));
  gAudioMgr().playEffect("sound/sign_kiss." + kAudioFileSuffix);
}

}  // namespace mj
