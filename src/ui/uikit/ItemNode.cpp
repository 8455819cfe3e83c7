/*
 * Builds the icon in layers and refreshes them from a record. The picture, strip and count label
 * sit inside the octagon clip, while the frame lies over the clip and is not cut by it. resetData
 * takes the picture address, quality colour and item kind from the catalogue row but the amount
 * from the record itself.
 */
#include "ui/uikit/ItemNode.h"

#include "ui/uikit/ItemCountRule.h"

namespace mj {
namespace {

constexpr float kClipInset = 4;
constexpr float kClipCut = 10;
constexpr float kFrameScale = 1.01f;
constexpr float kLabelInset = 0.45f;  // of the size, from the centre to the label's corner
constexpr float kStripHeight = 30;
constexpr float kStripExtra = 12;
constexpr std::uint8_t kStripAlpha = 102;

}  // namespace

ItemNode::ItemNode(const pf::Table& params) : ItemIconBase(pf::Size(kSize, kSize)) {
  const pf::Vec2 centre(kSize / 2, kSize / 2);
  auto clip = newOctagonClip(pf::Size(kSize - kClipInset, kSize - kClipInset), kClipCut);
  clip->setPosition(centre);
  addChild(clip);
  // Positions inside the clip are measured from the icon's centre, where the clip's origin lies,
  // so this is one point above the centre.
  iconImage_->setPosition(pf::Vec2(0, 1));
  clip->addChild(iconImage_);

  frameSprite_ = pf::Scale9Sprite::create(kFrameImage, pf::Rect(20, 20, 80, 80));
  frameSprite_->setPreferredSize(pf::Size(kSize, kSize));
  frameSprite_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  frameSprite_->setPosition(centre + pf::Vec2(0, 2));
  frameSprite_->setVisible(false);
  addChild(frameSprite_);

  // Without needCount the label and strip stay null, and resetData stops before it would use them.
  if (!params.is_object() || !params.value("needCount", false)) return;
  // Added before the label, so that the text is drawn over the strip.
  labelBg_ = pf::LayerColor::create(pf::Color4B(0, 0, 0, kStripAlpha), 0, kStripHeight);
  labelBg_->setVisible(false);
  clip->addChild(labelBg_);
  countLabel_ = RichLabel::create({{"fontSize", 26}, {"valign", 2}});
  // Anchored at its lower right corner, the text grows to the left as it gets longer. The corner
  // is at (54, -54) from the centre.
  countLabel_->setAnchorPoint(pf::Vec2(1, 0));
  countLabel_->setPosition(pf::Vec2(kLabelInset * kSize, -kLabelInset * kSize));
  countLabel_->setVisible(false);
  clip->addChild(countLabel_);
}

std::shared_ptr<ItemNode> ItemNode::setDefaultImage(const std::string& name) {
  applyDefaultImage(name);
  return std::static_pointer_cast<ItemNode>(shared_from_this());
}

void ItemNode::resetData(const ItemDataPtr& item) {
  data_ = item;
  const ItemDataPtr row = configOf(item);
  showIcon(row ? row->getIconUrl() : std::nullopt);
  const std::optional<pf::Color3B> colour = qualityColorOf(row);
  // Without a quality colour the frame is hidden, so a reused icon does not keep the last item's
  // tint.
  frameSprite_->setVisible(colour.has_value());
  if (colour) {
    frameSprite_->setColor(*colour);
    frameSprite_->setScale(kFrameScale);
  }
  if (!countLabel_) return;
  if (!item) {
    countLabel_->setVisible(false);
    labelBg_->setVisible(false);
    return;
  }
  showCount(item->getCount(), row && row->getHasLastDate(), row && row->isHongBao());
}

void ItemNode::showCount(long long count, bool timed, bool hongBao) {
  showCountText(*countLabel_, getCountStr(count, timed, hongBao), getCountColor(count, timed));
  // The strip runs from the text's left edge to 12 points past its right edge; the octagon cuts it.
  const float width = countLabel_->getSize().width;
  // The width is read after the text is set. For a text 40 wide the strip starts at 14 and is 52
  // wide, reaching 66 from the centre, past the clip's edge at 58.
  labelBg_->setContentSize(pf::Size(width + kStripExtra, kStripHeight));
  labelBg_->setPosition(countLabel_->getPosition() - pf::Vec2(width, 0));
  labelBg_->setVisible(true);
}

std::string ItemNode::getCountStr(std::optional<long long> count, bool timed, bool hongBao) {
  return ItemCountRule::getCountStr(count, timed, hongBao);
}

pf::Color3B ItemNode::getCountColor(std::optional<long long> count, bool timed) {
  return ItemCountRule::getCountColor(count, timed);
}

}  // namespace mj
