/*
 * Draws one row of goods data and reports taps on its buy button. The constructor places the fixed
 * nodes, and resetData can then be called repeatedly to fill them from a row, which it keeps a
 * copy of for the target to read through getData. The static text functions turn row values into
 * rich-text markup for the labels.
 */
#include "ui/views/package/BeanPackageCell.h"

#include "services/ManagerRegistry.h"
#include "services/models/store/StoreManager.h"
#include "services/utils/TextFunctions.h"
#include "ui/uikit/extensions/CompatDisplay.h"
#include "ui/uikit/ButtonHelper.h"
#include "platform/base/TableReader.h"
#include "platform/render/Scale9Sprite.h"

namespace mj {
namespace {

using pf::TableReader;

constexpr const char* kCellBg = "#bean_package_cell_bg.png";
constexpr const char* kBoxBg = "#bean_package_box_bg.png";
constexpr float kIconX = 80;
constexpr float kTextX = 165;
constexpr float kBoxWidth = 220, kBoxHeight = 72;
constexpr float kButtonFromRight = 100;
constexpr float kFontSize = 22;

// Replaces the first two "%d" of a manager text with the two counts.
std::string withCounts(std::string text, int first, int second) {
  // Each search starts at the front again and finds the next placeholder, as the one before is now
  // digits. A text with fewer than two placeholders ends the loop early.
  for (int value : {first, second}) {
    const std::size_t at = text.find("%d");
    if (at == std::string::npos) break;
    text.replace(at, 2, std::to_string(value));
  }
  return text;
}

RichLabelPtr newText(pf::Node& parent, const pf::Vec2& anchor, const pf::Vec2& at) {
  auto label = RichLabel::create({{"fontSize", kFontSize}, {"fontColor", "#5a2a10"}});
  label->setAnchorPoint(anchor);
  label->setPosition(at);
  parent.addChild(label, 1);
  return label;
}

}  // namespace

BeanPackageCell::BeanPackageCell(const pf::Size& size) {
  setContentSize(size);
  auto bg = pf::Scale9Sprite::create(kCellBg, pf::Rect(20, 20, 20, 20));
  bg->setContentSize(size);
  bg->setAnchorPoint(pf::Vec2(0, 0));
  addChild(bg);
  icon_ = pf::Sprite::create();
  icon_->setPosition(kIconX, size.height / 2 + 6);
  addChild(icon_, 1);
  // The rebate flag hangs over the picture's lower edge.
  rebate_ = pf::Sprite::create();
  rebate_->setPosition(kIconX, 24);
  addChild(rebate_, 2);
  infoLabel_ = newText(*this, pf::Vec2(0, 0.5f), pf::Vec2(kTextX, size.height - 26));
  auto box = pf::Scale9Sprite::create(kBoxBg, pf::Rect(12, 12, 12, 12));
  box->setContentSize(pf::Size(kBoxWidth, kBoxHeight));
  box->setAnchorPoint(pf::Vec2(0, 0));
  box->setPosition(kTextX, 14);
  addChild(box, 1);
  beanBox_ = box;
  // These two lines are children of the box, so their positions count from its corner: about 52
  // and 20 in a height of 72.
  beanLabel_ = newText(*box, pf::Vec2(0, 0.5f), pf::Vec2(14, kBoxHeight * 0.72f));
  giftBeanLabel_ = newText(*box, pf::Vec2(0, 0.5f), pf::Vec2(14, kBoxHeight * 0.28f));
  // A child of the cell, not of the box, so the box's own offset of 14 is added to bring it level
  // with the gift bean line.
  giftLabel_ = newText(*this, pf::Vec2(0, 0.5f), pf::Vec2(kTextX + kBoxWidth + 12, 14 + kBoxHeight * 0.28f));
  giftLabel_->setString(kGiftText);
  priceLabel_ = newText(*this, pf::Vec2(0.5f, 0.5f), pf::Vec2(size.width - kButtonFromRight, size.height - 18));
  buyButton_ = ButtonHelper::createButtonWithType(kBuyButtonId, kBuyTitle);
  // The button may be null, so it is checked here and again in resetData.
  if (buyButton_) {
    buyButton_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    buyButton_->setPosition(size.width - kButtonFromRight, 48);
    buyButton_->setClickedListener([this](VKButton&, bool) { onBuyClicked(); });
    addChild(buyButton_, 1);
  }
}

std::string BeanPackageCell::infoText(const pf::Table& row) {
  const std::string info = TableReader::fieldOr(row, "info", std::string());
  const int limit = TableReader::fieldOr(row, "maxBuyCount", 0);
  // Without a limit the text is returned unformatted. With a limit of 5 and 2 bought, the
  // placeholders become 5 and 3.
  if (info.empty() || limit <= 0) return info;
  return withCounts(info, limit, limit - TableReader::fieldOr(row, "buyCount", 0));
}

std::string BeanPackageCell::priceText(double price) {
  return "<div fontcolor=#d40000>" + numberText(price) + "元</div>购买";
}

std::string BeanPackageCell::beanText(long long beans) {
  return "<img src='" + std::string(kBeanIcon) + "' scale=0.5 />" + std::to_string(beans);
}

void BeanPackageCell::resetData(const pf::Table& row) {
  // A row that is not an object is replaced by an empty one, so each field below takes its
  // default.
  data_ = row.is_object() ? row : pf::Table::object();
  const std::string icon = TableReader::fieldOr(data_, "icon", std::string());
  // An empty name leaves the current picture in place, while an empty rebate name hides the flag.
  if (!icon.empty()) icon_->setSpriteFrame(icon);
  const std::string rebate = TableReader::fieldOr(data_, "rebateImg", std::string());
  rebate_->setVisible(!rebate.empty());
  if (!rebate.empty()) rebate_->setSpriteFrame(rebate);
  priceLabel_->setString(priceText(TableReader::fieldOr(data_, "price", 0.0)));
  beanLabel_->setString(beanText(TableReader::fieldOr(data_, "bean", 0LL)));
  // Read again on each reset, so a change of the switch shows at the next resetData and not
  // before.
  const bool showGift = gMgr().getStoreManager()->goodsOtherInfoOpen();
  giftBeanLabel_->setVisible(showGift);
  giftLabel_->setVisible(showGift);
  giftBeanLabel_->setString(beanText(TableReader::fieldOr(data_, "giftBean", 0LL)));
  // One line alone sits in the middle of the box.
  beanLabel_->setPositionY(showGift ? kBoxHeight * 0.72f : kBoxHeight / 2);
  infoLabel_->setString(infoText(data_));
  const int limit = TableReader::fieldOr(data_, "maxBuyCount", 0);
  // A limit of 0 means unlimited and leaves the button enabled; with a limit of 5 it is disabled
  // from the fifth purchase on.
  if (buyButton_) buyButton_->setEnabled(!(limit > 0 && TableReader::fieldOr(data_, "buyCount", 0) >= limit));
}

void BeanPackageCell::onBuyClicked() {
  // Keeps the cell alive while the target handles the tap, even if the target removes it.
  const auto keepAlive = shared_from_this();
  if (auto target = target_.as<BeanPackageCellTarget>()) target->packageCellDidClicked(*this);
}

}  // namespace mj
