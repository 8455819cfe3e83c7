/*
 * Draws one store item on a face node inside a button and fills it from GoodsData. The constructor
 * builds the nodes with empty content; resetData then fills them for each goods and replaces the
 * mark sprite. The Shelf look has an outlined title, a wider background and a disabled button as
 * price plate, while Small has a title plate, shadows and a price height scaled to the cell. Taps
 * run from the button through cellOnClicked to the target.
 */
#include "ui/views/store/GoodsCell.h"

#include "services/ManagerRegistry.h"
#include "services/configs/ButtonIdConfig.h"
#include "services/configs/ImageResConfig.h"
#include "services/models/pay/PayManager.h"
#include "services/models/store/StoreManager.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/views/store/StoreViewTargets.h"
#include "platform/render/Scale9Sprite.h"

namespace mj {
namespace {

constexpr float kTitleFromTop = 28;
constexpr float kMarkBelowTop = 2;  // the mark sits in the top left corner, left of the name
constexpr float kMarkLeft = -6;
constexpr float kMarkScale = 0.75f;
constexpr float kOneLineHeight = 30;
constexpr float kDescTopOneLine = 60;
constexpr float kDescTopLines = 55;
// From the bottom up: the price on its plate, the price ratio right under the picture's frame, the
// picture in the middle of the cell, and a two-line sub-title clear above it.
constexpr float kPriceFromBottom = 40;
constexpr float kPricePlateScale = 0.8f;  // leaves the ratio line its height between plate and picture
constexpr float kRatioBelowPicture = 1;
constexpr float kBackgroundExtraWidth = 85;
constexpr float kShelfCellHeight = 324;  // the height the shelf cell's places are given for
constexpr float kSmallMarkLeft = 8;
constexpr float kSmallTitlePlateInset = 24;
constexpr float kSmallTitlePlateHeight = 40;
constexpr const char* kSmallTitlePlate = "#shop_ui_bg4.png";
const pf::Color4B kTitleColor(255, 246, 220, 255);
const pf::Color4B kTitleOutline(110, 56, 16, 255);
const pf::Color4B kRatioColor(140, 82, 36, 255);
const pf::Color4B kTitleShadow(60, 30, 8, 120);
constexpr const char* kPriceShadow = "2,-2,0,281400";

}  // namespace

GoodsCell::GoodsCell(const pf::Size& size, Look look) : size_(size), look_(look) {
  setContentSize(size);
  // Drawn parts go on face_ and not on the cell itself, because face_ is the node handed to the
  // button below. A part added straight to the cell would stay outside the button.
  face_ = pf::Node::create();
  face_->setContentSize(size);
  addBackground();
  addTitle();
  mark_ = pf::Sprite::create();
  face_->addChild(mark_, 3);
  desc_ = RichLabel::create(pf::Table{{"fontSize", 18}, {"fontColor", "78563b"}, {"maxWidth", size.width - 5}, {"align", "居中"}});
  desc_->setAnchorPoint(pf::Vec2(0.5f, 1));
  face_->addChild(desc_, 2);
  icon_ = std::make_shared<GoodsIconNode>(pf::Size(kIconWidth, kIconHeight));
  icon_->setPosition(size.width / 2, size.height / 2);
  face_->addChild(icon_, 1);
  ratio_ = pf::Label::createWithSystemFont("", "", 18);
  ratio_->setTextColor(kRatioColor);
  ratio_->setAnchorPoint(pf::Vec2(0.5f, 1));
  // The line hangs by its top edge just under the centred picture. In a cell 324 high the
  // picture's lower edge is at (324 - 126) / 2 = 99, so the line starts at 98.
  ratio_->setPosition(size.width / 2, (size.height - kIconHeight) / 2 - kRatioBelowPicture);
  face_->addChild(ratio_, 2);
  addPrice();

  button_ = ButtonHelper::createScaleButton(face_, kPressedScale, size, false);
  button_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  button_->setPosition(size.width / 2, size.height / 2);
  // Captures a plain this: the cell owns the button, so a shared pointer here would make the two
  // keep each other alive.
  button_->setClickedListener([this](VKButton&, bool) { cellOnClicked(); });
  addChild(button_);
}

// Shelf heights pass unchanged. On a small cell 243 high, a place given as 40 becomes 40 * 243 /
// 324 = 30.
float GoodsCell::along(float shelfHeight) const {
  return look_ == Look::Shelf ? shelfHeight : shelfHeight * size_.height / kShelfCellHeight;
}

void GoodsCell::addBackground() {
  auto background = pf::Scale9Sprite::create(kBackground);
  // The shelf background is 85 wider than its cell and centred, so it reaches 42.5 past either
  // side.
  const float width = look_ == Look::Shelf ? size_.width + kBackgroundExtraWidth : size_.width;
  background->setPreferredSize(pf::Size(width, size_.height));
  background->setPosition(size_.width / 2, size_.height / 2);
  face_->addChild(background);
}

void GoodsCell::addTitle() {
  title_ = pf::Label::createWithSystemFont("", "", 26);
  title_->setTextColor(kTitleColor);
  // The title and, on the small look, its plate share this height, which is measured from the top
  // and not scaled by along.
  const float y = size_.height - kTitleFromTop;
  title_->setPosition(size_.width / 2, y);
  face_->addChild(title_, 2);
  if (look_ == Look::Shelf) {
    title_->enableOutline(kTitleOutline, 2);
    return;
  }
  title_->enableShadow(kTitleShadow, pf::Size(1, -1));
  auto plate = pf::Scale9Sprite::create(kSmallTitlePlate);
  plate->setPreferredSize(pf::Size(size_.width - kSmallTitlePlateInset, kSmallTitlePlateHeight));
  plate->setPosition(size_.width / 2, y);
  face_->addChild(plate, 1);
}

void GoodsCell::addPrice() {
  const float y = along(kPriceFromBottom);
  if (look_ == Look::Shelf) {
    pricePlate_ = ButtonHelper::createButtonWithType(kNewSmallGreenButton, std::string());
    // Only a backing for the price, with no click listener of its own. If no button comes back,
    // the price is still added without a plate.
    if (pricePlate_) {
      pricePlate_->setEnabled(false);
      pricePlate_->setScale(kPricePlateScale);
      pricePlate_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
      pricePlate_->setPosition(size_.width / 2, y);
      face_->addChild(pricePlate_, 2);
    }
  }
  pf::Table priceLook{{"fontSize", 24}, {"fontColor", "ffffff"}};
  if (look_ == Look::Small) priceLook["shadow"] = kPriceShadow;
  price_ = RichLabel::create(priceLook);
  price_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  price_->setPosition(size_.width / 2, y);
  face_->addChild(price_, 3);
}

std::string GoodsCell::markImageOf(const GoodsData& goods) {
  // A discount counts as a sale strictly between 0 and 100: 80 gives the sale mark, while 0 and
  // 100 go on to the hot and new checks.
  if (goods.getDiscount() > 0 && goods.getDiscount() < 100) return ImageResConfig::SHOP_SALE_PNG;
  if (goods.getIsHot()) return ImageResConfig::SHOP_HOT_PNG;
  if (goods.getIsNew()) return ImageResConfig::SHOP_NEW_PNG;
  return {};
}

bool GoodsCell::showsSubTitle(const GoodsData& goods, bool switchOn) {
  if (!switchOn) return false;
  const pf::Table& first = goods.getFirstItems();
  const bool hasFirstItems = first.is_array() && !first.empty();
  // The purchase record is looked up only for goods with first-purchase items; without them the
  // switch alone decides.
  return !hasFirstItems || !gMgr().getPayManager()->isGoodsHavetoPayRecord(goods.getId());
}

void GoodsCell::resetData(const std::shared_ptr<const GoodsData>& goods) {
  // Stored before the rest because resetMark and resetDesc read data_. Null hides the cell and
  // leaves the old texts in place; the next goods overwrites them.
  data_ = goods;
  setVisible(goods != nullptr);
  if (!goods) return;
  // The small cell shows its extra lines whatever the switch says.
  const bool switchOn = look_ == Look::Small || gMgr().getStoreManager()->goodsOtherInfoOpen();
  title_->setString(goods->getName());
  resetMark();
  resetDesc(switchOn);
  icon_->resetData(goods);
  ratio_->setString(goods->getPriceRatioDesc());
  ratio_->setVisible(switchOn);
  price_->setString(goods->getRichPriceString());
}

void GoodsCell::resetMark() {
  markImage_ = markImageOf(*data_);
  // The sprite is replaced at each reset, so a pointer taken earlier from getMark no longer refers
  // to the one on show. With no mark, a hidden empty sprite fills the place and mark_ stays
  // usable.
  mark_->removeFromParent();
  mark_ = markImage_.empty() ? pf::Sprite::create() : pf::Sprite::create(markImage_);
  mark_->setVisible(!markImage_.empty());
  mark_->setAnchorPoint(pf::Vec2(0, 1));
  mark_->setScale(kMarkScale);
  mark_->setPosition(look_ == Look::Shelf ? kMarkLeft : kSmallMarkLeft, size_.height - kMarkBelowTop);
  face_->addChild(mark_, 3);
}

void GoodsCell::resetDesc(bool switchOn) {
  const bool shown = showsSubTitle(*data_, switchOn);
  desc_->setVisible(shown);
  if (!shown) return;
  // The text has to be set before its height is read. A height under 30 counts as one line and
  // puts the top 60 below the cell's edge; a taller text starts at 55 to gain room.
  desc_->setString(data_->getStoreSubTitle());
  const float top = desc_->getSize().height < kOneLineHeight ? kDescTopOneLine : kDescTopLines;
  desc_->setPosition(size_.width / 2, size_.height - top);
}

void GoodsCell::cellOnClicked() {
  if (!data_) return;
  // The target may drop its last reference to this cell while handling the tap, for example by
  // rebuilding the list; this copy keeps the cell alive until the call returns.
  const auto keepAlive = shared_from_this();
  if (auto target = target_.as<GoodsCellTarget>()) target->goodsCellOnClicked(*this);
}

}  // namespace mj
