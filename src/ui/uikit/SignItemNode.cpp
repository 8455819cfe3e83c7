/*
 * Shows an item's icon in a square cell and, if asked for, its count on the bottom edge. The
 * constructor decides once whether there is a count label; resetData then fills icon and label for
 * each new item, with text and colour taken from ItemCountRule.
 */
#include "ui/uikit/SignItemNode.h"

#include "ui/uikit/ItemCountRule.h"
#include "ui/uikit/KitAtlas.h"

namespace mj {
namespace {

constexpr float kLabelScale = 1.5f;
constexpr float kLabelX = 0.7f;  // of the width, on the bottom edge

}  // namespace

SignItemNode::SignItemNode(const pf::Table& params) : ItemIconBase(pf::Size(kSize, kSize)) {
  addPlist(kDigitAtlas);
  iconImage_->setPosition(pf::Vec2(kSize / 2, kSize / 2));
  addChild(iconImage_);
  // Without needCount the label stays null, and resetData then updates the icon alone.
  if (!params.is_object() || !params.value("needCount", false)) return;
  countLabel_ = RichLabel::create({{"fontSize", 26}, {"charSpace", -1}, {"valign", 2}});
  countLabel_->setAnchorPoint(pf::Vec2(0.5f, 0));
  countLabel_->setPosition(pf::Vec2(kLabelX * kSize, 0));
  countLabel_->setScale(kLabelScale);
  // Hidden until resetData brings an item, so an empty cell shows no count.
  countLabel_->setVisible(false);
  addChild(countLabel_);
}

void SignItemNode::addPlist(const std::string& plist) { KitAtlas::addPlist(plist); }

void SignItemNode::resetData(const ItemDataPtr& item, const std::optional<std::string>& url) {
  data_ = item;
  const ItemDataPtr row = configOf(item);
  // The caller's url comes first, then the sign icon of the item's configuration row; with
  // neither, showIcon receives no url.
  showIcon(url ? url : row ? row->getSignIconUrl() : std::nullopt);
  if (!countLabel_) return;
  if (!item) {
    countLabel_->setVisible(false);
    return;
  }
  const bool timed = row && row->getHasLastDate();
  showCountText(*countLabel_, getCountStr(item->getCount(), timed), getCountColor(item->getCount(), timed));
}

std::shared_ptr<SignItemNode> SignItemNode::setDefaultImage(const std::string& name) {
  applyDefaultImage(name);
  // shared_from_this needs a node already owned by a shared_ptr, so this cannot be called from a
  // constructor.
  return std::static_pointer_cast<SignItemNode>(shared_from_this());
}

std::string SignItemNode::getCountStr(std::optional<long long> count, bool timed) {
  return ItemCountRule::getCountStr(count, timed, false, ItemCountRule::Digits::WhiteImages);
}

pf::Color3B SignItemNode::getCountColor(std::optional<long long> count, bool timed) {
  return ItemCountRule::getCountColor(count, timed);
}

}  // namespace mj
