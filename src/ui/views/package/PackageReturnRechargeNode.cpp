/*
 * Offers one goods for sale: the first chargeInfo entry names it, the goods manager supplies its
 * price and items, and the config row with the same gid supplies the old price and the button
 * titles. The constructor builds the whole page from these. A buy click locks the button and hands
 * the goods to the payment host; updateNode and handleDidCancelPay later leave the button either
 * marked as bought or enabled again. Without the goods the page still builds, with a price of 0
 * and no items, and a click starts no payment.
 */
#include "ui/views/package/PackageReturnRechargeNode.h"

#include "platform/base/TableReader.h"
#include "platform/render/Sprite.h"
#include "services/ManagerRegistry.h"
#include "services/configs/ButtonIdConfig.h"
#include "services/configs/PackageIdConfig.h"
#include "services/models/goods/GoodsManager.h"
#include "services/models/pay/OrderStatus.h"
#include "services/utils/NumberFunctions.h"
#include "services/utils/TextFunctions.h"
#include "ui/uikit/AppContext.h"
#include "ui/views/pay/PayTargets.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/ItemNode.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/views/package/PackageDialogSupport.h"

namespace mj {
namespace {

using pf::TableReader;

// The sprites and labels below name frames from atlases, so these are loaded before anything is
// drawn from them.
constexpr const char* kPlists[] = {"res/texture/package_return.plist", "res/texture/fonts_xj_num.plist",
                                   "res/texture/fonts_yj_num.plist", "res/texture/package_public.plist"};
constexpr int kPerRow = 4;
constexpr float kItemStep = 130, kItemScale = 0.85f;

// Writes an image tag for RichLabel's markup, so that pictures can stand in one line with the
// picture digits.
std::string image(const std::string& name, double scale) {
  return "<img src='" + name + "' scale=" + numberText(scale) + " />";
}

}  // namespace

PackageReturnRechargeNode::PackageReturnRechargeNode(const pf::Table& params) {
  for (const char* plist : kPlists) KitAtlas::addPlist(plist);
  setContentSize(pf::Size(kWidth, kHeight));
  const pf::Table charges = TableReader::listField(params, "chargeInfo");
  const pf::Table first = charges.empty() ? pf::Table::object() : charges[0];
  goodsId_ = TableReader::fieldOr(first, "gid", 0);
  // A copy, because buyOnClicked sets the package id on it. It stays null when the manager does
  // not know the id.
  if (const auto found = gMgr().getGoodsManager()->getGoodsWithId(goodsId_)) goods_ = std::make_shared<GoodsData>(*found);
  for (const pf::Table& row : TableReader::listField(params, "huiGuiChargeConfig")) {
    // The first row with this gid is taken. Without a match row_ is no object, and the button uses
    // its built-in titles.
    if (TableReader::fieldOr(row, "gid", 0) == goodsId_) {
      row_ = row;
      break;
    }
  }
  auto backdrop = pf::Sprite::create("#return_recharge_bg.png");
  backdrop->setPosition(kWidth / 2, kHeight / 2 + 40);
  addChild(backdrop);
  priceLabel_ = RichLabel::create({{"valign", "底部对齐"}});
  priceLabel_->setString(formatNumberStr(numberText(goods_ ? goods_->getRmb() : 0), "#fonts_xj_num_") +
                         image("#fonts_xj_num_yuan.png", 0.7));
  priceLabel_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  priceLabel_->setPosition(kWidth / 2 + 120, kHeight - 90);
  addChild(priceLabel_, 1);
  if (row_.is_object()) {
    // Without a table row the page shows no old price.
    auto plate = pf::Sprite::create("#return_old_plate.png");
    plate->setPosition(kWidth / 2 - 130, kHeight - 90);
    addChild(plate, 1);
    oldPriceLabel_ = RichLabel::create();
    oldPriceLabel_->setString(oldPriceMarkup(TableReader::fieldOr(row_, "oldPrice", 0.0)));
    oldPriceLabel_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    // A child of the plate is placed in the plate's own coordinates, so half the plate's size
    // centres it.
    oldPriceLabel_->setPosition(plate->getContentSize().width / 2, plate->getContentSize().height / 2);
    plate->addChild(oldPriceLabel_);
    auto strike = pf::Sprite::create("#package_public_red.png");
    strike->setPosition(plate->getContentSize().width / 2, plate->getContentSize().height / 2);
    plate->addChild(strike, 1);
  }
  addItems();
  buyButton_ = ButtonHelper::createButtonWithType(kNewYellowButton, TableReader::fieldOr(row_, "buttonTitle1", std::string("立即获得")));
  buyButton_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  buyButton_->setPosition(kWidth / 2, 45);
  buyButton_->setClickedListener([this](VKButton& button, bool) { buyOnClicked(button); });
  addChild(buyButton_, 1);
  // Bought before the page opened: the button gets the same locked look that updateNode gives it
  // after a payment.
  if (TableReader::fieldOr(first, "didBuy", 0) == 1) {
    buyButton_->setEnabled(false);
    buyButton_->setTitleForState(TableReader::fieldOr(row_, "buttonTitle2", std::string("已购买")), kDisabledButtonState);
  }
}

std::string PackageReturnRechargeNode::oldPriceMarkup(double price) {
  const std::string digits = numberText(price);
  // A text of three characters is drawn at 0.9 and other lengths at full size: 128 is scaled down,
  // while 98 is not. The unit and the leading picture use the same scale, so the line stays even.
  const double scale = digits.size() == 3 ? 0.9 : 1;
  return image("#fonts_yj_num_yj.png", scale) + formatNumberStr(digits, "#fonts_yj_num_", scale) +
         image("#fonts_yj_num_yuan.png", scale);
}

void PackageReturnRechargeNode::addItems() {
  // Unknown goods have no items to list, and reading them would follow a null pointer.
  if (!goods_) return;
  const pf::Table items = TableReader::asList(goods_->getItems());
  for (std::size_t i = 0; i < items.size(); ++i) {
    auto icon = std::make_shared<ItemNode>(pf::Table{{"needCount", true}});
    icon->resetData(ItemData::create(items[i]));
    icon->setScale(kItemScale);
    const float side = ItemNode::kSize * kItemScale;
    auto button = ButtonHelper::createScaleButton(icon, PackageDialogSupport::kPressedScale, pf::Size(side, side));
    button->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    const int row = static_cast<int>(i) / kPerRow, column = static_cast<int>(i) % kPerRow;
    // The number of items in this row, which centres a short row by itself. With 6 items the
    // second row holds 2, so its columns lie 0.5 steps to either side, which is 65 left and right
    // of the middle, at height 240 - 130 = 110.
    const int inRow = std::min<int>(kPerRow, static_cast<int>(items.size()) - row * kPerRow);
    button->setPosition(kWidth / 2 + (column - (inRow - 1) / 2.0f) * kItemStep, 240 - row * kItemStep);
    button->setClickedListener([this, icon](VKButton& pressed, bool) {
      if (auto target = target_.as<PackageReturnPageTarget>()) target->onCellClickItem(pressed, *icon);
    });
    addChild(button, 1);
    itemButtons_.push_back(button);
  }
}

void PackageReturnRechargeNode::buyOnClicked(VKButton& button) {
  if (end_) return PackageDialogSupport::toast(PackageDialogSupport::kOfferEndedText);
  if (!goods_) return;
  // Locked while the payment runs; a failure or a cancel unlocks it again.
  button.setEnabled(false);
  goods_->setPackageId(PackageIdConfig::kHuiGui);
  if (auto* pay = PaymentHost::ofScreen()) pay->buyGoods(goods_, true, "回归礼包--回馈");
  PackageDialogSupport::recordButton(kStatName, goods_.get(), "立即获得", nullptr);
}

void PackageReturnRechargeNode::didShow() {
  PackageDialogSupport::recordShowed(kStatName, goods_.get(), nullptr, false);
}

void PackageReturnRechargeNode::updateNode(const pf::Table& order) {
  using namespace OrderStatus;
  // A missing status reads as -1. Statuses not listed here leave the button as it is, so an order
  // still under way keeps it locked.
  switch (TableReader::fieldOr(order, "status", -1)) {
    case kPaySucceeded:
      buyButton_->setEnabled(false);
      buyButton_->setTitleForState(TableReader::fieldOr(row_, "buttonTitle2", std::string("已购买")), kDisabledButtonState);
      break;
    case kPayFailed:
    case kSubmitOrderFailed:
    case kSubmitOrderUnkown:
      // None of these three outcomes is a purchase, so the player may try again.
      buyButton_->setEnabled(true);
      break;
    default:
      break;
  }
}

void PackageReturnRechargeNode::handleDidCancelPay(const GoodsData& goods) {
  // A cancel for other goods is ignored, since it says nothing about this page's order.
  if (goods.getId() == goodsId_) buyButton_->setEnabled(true);
}

}  // namespace mj
