#include "ui/views/pay/PayGiftEntryNode.h"

#include "platform/render/Sprite.h"
#include "ui/views/pay/PayIconFlight.h"
#include "ui/views/public/VipIconNode.h"

namespace mj {
namespace {

constexpr float kGap = 4;
constexpr float kHalf = 0.5f;
constexpr pf::Color4B kTextColor{64, 24, 0, 255};
constexpr pf::Color4B kCountColor{214, 90, 0, 255};

}  // namespace

PayGiftEntryNode::PayGiftEntryNode(PayGiftEntry entry) : entry_(std::move(entry)) {
  setContentSize(pf::Size(kWidth, kHeight));
  setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  setCascadeOpacityEnabled(true);
}

// Left to right from the line's start: the mark, the plus sign, the icon and the count.
void PayGiftEntryNode::initLayout() {
  mark_ = newMark();
  const pf::Size markSize(mark_->getContentSize().width * mark_->getScale(), mark_->getContentSize().height * mark_->getScale());
  mark_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  mark_->setPosition(markSize.width / 2, kHeight / 2);
  addChild(mark_);
  auto plus = pf::Label::createWithSystemFont("+", "", kFontSize);
  plus->setTextColor(kTextColor);
  plus->setPosition(markSize.width + kGap + plus->getContentSize().width / 2, kHeight / 2);
  addChild(plus);
  icon_ = newIcon();
  const float iconWidth = icon_->getContentSize().width * icon_->getScale();
  icon_->setPosition(plus->getPositionX() + plus->getContentSize().width / 2 + kGap + iconWidth / 2, kHeight / 2);
  addChild(icon_);
  countLabel_ = pf::Label::createWithSystemFont(PaySuccessGifts::countText(entry_.count), "", kFontSize);
  countLabel_->setTextColor(kCountColor);
  countLabel_->setAnchorPoint(pf::Vec2(0, 0.5f));
  countLabel_->setPosition(icon_->getPositionX() + iconWidth / 2 + kGap, kHeight / 2);
  addChild(countLabel_);
  // An extra that does not fly, or brings nothing, stands in its final look from the start.
  if (!entry_.flies || entry_.count <= 0) setFinalState();
}

// A VIP line wears the badge of the level before the purchase; the others their flag.
pf::NodePtr PayGiftEntryNode::newMark() const {
  if (entry_.vipBadgeMarkup) {
    auto badge = std::make_shared<VipIconNode>();
    // Level records name their badge as an atlas frame, with or without its mark.
    const std::string& icon = entry_.vipIcon;
    badge->setLevelIcon(*entry_.vipBadgeMarkup, icon.empty() || icon[0] == '#' ? icon : "#" + icon);
    badge->setScale(kBadgeScale);
    return badge;
  }
  return pf::Sprite::create("#" + entry_.flagImage);
}

pf::NodePtr PayGiftEntryNode::newIcon() const {
  const std::string name = entry_.item ? entry_.item->getMiddleIcon() : std::string();
  auto icon = pf::Sprite::create(kIconFolder + name);
  icon->setScale(kHalf);
  return icon;
}

void PayGiftEntryNode::fly(pf::Node& space, const pf::Vec2& target, std::function<void()> arrived) {
  const pf::Vec2 start = space.convertToNodeSpace(convertToWorldSpace(icon_->getPosition()));
  PayIconFlight::send(space, [this] {
    auto copy = newIcon();
    copy->setScale(kCopyScale);
    return copy;
  }, start, target, std::move(arrived));
}

void PayGiftEntryNode::setFinalState() {
  final_ = true;
  setOpacity(kFinalOpacity);
}

}  // namespace mj
