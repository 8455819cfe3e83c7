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
constexpr float kIconY = 166;
constexpr float kRatioFromBottom = 102;
constexpr float kPriceFromBottom = 46;
constexpr float kBackgroundExtraWidth = 85;
const pf::Color4B kTitleColor(255, 246, 220, 255);
const pf::Color4B kTitleOutline(110, 56, 16, 255);
const pf::Color4B kRatioColor(140, 82, 36, 255);

}  // namespace

GoodsCell::GoodsCell(const pf::Size& size) : size_(size) {
  setContentSize(size);
  face_ = pf::Node::create();
  face_->setContentSize(size);
  auto background = pf::Scale9Sprite::create(kBackground);
  background->setPreferredSize(pf::Size(size.width + kBackgroundExtraWidth, size.height));
  background->setPosition(size.width / 2, size.height / 2);
  face_->addChild(background);

  title_ = pf::Label::createWithSystemFont("", "", 26);
  title_->setTextColor(kTitleColor);
  title_->enableOutline(kTitleOutline, 2);
  title_->setPosition(size.width / 2, size.height - kTitleFromTop);
  face_->addChild(title_, 2);
  mark_ = pf::Sprite::create();
  face_->addChild(mark_, 3);
  desc_ = RichLabel::create(pf::Table{{"fontSize", 18}, {"fontColor", "78563b"}, {"maxWidth", size.width - 5}, {"align", "居中"}});
  desc_->setAnchorPoint(pf::Vec2(0.5f, 1));
  face_->addChild(desc_, 2);
  icon_ = std::make_shared<GoodsIconNode>(pf::Size(kIconWidth, kIconHeight));
  icon_->setPosition(size.width / 2, kIconY);
  face_->addChild(icon_, 1);
  ratio_ = pf::Label::createWithSystemFont("", "", 18);
  ratio_->setTextColor(kRatioColor);
  ratio_->setPosition(size.width / 2, kRatioFromBottom);
  face_->addChild(ratio_, 2);
  pricePlate_ = ButtonHelper::createButtonWithType(kNewSmallGreenButton, std::string());
  if (pricePlate_) {
    pricePlate_->setEnabled(false);
    pricePlate_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    pricePlate_->setPosition(size.width / 2, kPriceFromBottom);
    face_->addChild(pricePlate_, 2);
  }
  price_ = RichLabel::create(pf::Table{{"fontSize", 24}, {"fontColor", "ffffff"}});
  price_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  price_->setPosition(size.width / 2, kPriceFromBottom);
  face_->addChild(price_, 3);

  button_ = ButtonHelper::createScaleButton(face_, kPressedScale, size, false);
  button_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  button_->setPosition(size.width / 2, size.height / 2);
  button_->setClickedListener([this](VKButton&, bool) { cellOnClicked(); });
  addChild(button_);
}

std::string GoodsCell::markImageOf(const GoodsData& goods) {
  if (goods.getDiscount() > 0 && goods.getDiscount() < 100) return ImageResConfig::SHOP_SALE_PNG;
  if (goods.getIsHot()) return ImageResConfig::SHOP_HOT_PNG;
  if (goods.getIsNew()) return ImageResConfig::SHOP_NEW_PNG;
  return {};
}

bool GoodsCell::showsSubTitle(const GoodsData& goods, bool switchOn) {
  if (!switchOn) return false;
  const pf::Table& first = goods.getFirstItems();
  const bool hasFirstItems = first.is_array() && !first.empty();
  return !hasFirstItems || !gMgr().getPayManager()->isGoodsHavetoPayRecord(goods.getId());
}

void GoodsCell::resetData(const std::shared_ptr<const GoodsData>& goods) {
  data_ = goods;
  setVisible(goods != nullptr);
  if (!goods) return;
  const bool switchOn = gMgr().getStoreManager()->goodsOtherInfoOpen();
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
  mark_->removeFromParent();
  mark_ = markImage_.empty() ? pf::Sprite::create() : pf::Sprite::create(markImage_);
  mark_->setVisible(!markImage_.empty());
  mark_->setAnchorPoint(pf::Vec2(0, 1));
  mark_->setScale(kMarkScale);
  mark_->setPosition(kMarkLeft, size_.height - kMarkBelowTop);
  face_->addChild(mark_, 3);
}

void GoodsCell::resetDesc(bool switchOn) {
  const bool shown = showsSubTitle(*data_, switchOn);
  desc_->setVisible(shown);
  if (!shown) return;
  desc_->setString(data_->getStoreSubTitle());
  const float top = desc_->getSize().height < kOneLineHeight ? kDescTopOneLine : kDescTopLines;
  desc_->setPosition(size_.width / 2, size_.height - top);
}

void GoodsCell::cellOnClicked() {
  if (!data_) return;
  const auto keepAlive = shared_from_this();
  if (auto target = target_.as<GoodsCellTarget>()) target->goodsCellOnClicked(*this);
}

}  // namespace mj
