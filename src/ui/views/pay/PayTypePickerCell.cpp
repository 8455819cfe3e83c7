/*
 * Draws one pay type: its icon, its name and discounted price below, and a corner badge when there
 * is a discount. The constructor makes the parts that are always present, and resetData fills them
 * and can be called again for another pay type. The badge is created on the first discount and
 * dropped when the price is full. Discounts are percentages to pay, so 100 means no reduction.
 */
#include "ui/views/pay/PayTypePickerCell.h"

#include <cmath>
#include <cstdio>

#include "services/ManagerRegistry.h"
#include "services/models/pay/PayManager.h"
#include "services/utils/NodeHelpers.h"
#include "services/utils/TextFunctions.h"
#include "ui/uikit/extensions/CompatDisplay.h"
#include "ui/uikit/KitAtlas.h"

namespace mj {
namespace {

constexpr float kTextSize = 20;
constexpr float kTextBelow = 16;

pf::LabelPtr newLabel(const pf::Color3B& color, float size) {
  LabelParams params;
  params.size = size;
  params.color = color;
  auto label = CompatDisplay::newTTFLabel(params);
  // Anchored at the left middle, so placeTexts can position a label by its left edge.
  label->setAnchorPoint(pf::Vec2(0, 0.5f));
  return label;
}

}  // namespace

PayTypePickerCell::PayTypePickerCell() {
  KitAtlas::addPlist(kAtlas);
  setContentSize(pf::Size(kWidth, kHeight));
  setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  iconImage_ = std::make_shared<NetImage>(std::nullopt, std::string(kDefaultIcon));
  iconImage_->setContentSize(pf::Size(kWidth, kHeight));
  addChild(iconImage_);
  nameLabel_ = newLabel(pf::Color3B(90, 50, 20), kTextSize);
  addChild(nameLabel_, 1);
  priceLabel_ = newLabel(pf::Color3B(220, 30, 20), kTextSize);
  addChild(priceLabel_, 1);
}

std::string PayTypePickerCell::priceText(double yuan, double discount) {
  // Hundredths at most, written without trailing zeros.
  const double price = std::round(yuan * discount) / 100;
  char text[32];
  std::snprintf(text, sizeof(text), "%.2f", price);
  std::string number = text;
  while (!number.empty() && number.back() == '0') number.pop_back();
  // The decimal point stops the zero loop, so 30.00 becomes "30." and then "30", never "3".
  if (!number.empty() && number.back() == '.') number.pop_back();
  return number + "元";
}

void PayTypePickerCell::resetData(const PayTypeDataPtr& data, bool disableDiscount, double yuan) {
  data_ = data;
  // Null data leaves the texts, icon and badge of the previous fill in place.
  if (!data) return;
  iconImage_->setUrl(data->getIconUrl());
  nameLabel_->setString(data->getName());
  const double discount = disableDiscount ? 100 : data->getDiscount();
  priceLabel_->setString(priceText(yuan, discount));
  // Must follow both setString calls, because it measures the labels' widths.
  placeTexts();
  setDiscount(discount);
  NodeHelpers::setGray(*this, !gMgr().getPayManager()->enablePayType(data->getId()));
}

// Name and price side by side, centred together under the cell.
void PayTypePickerCell::placeTexts() {
  const float gap = 4;
  const float nameWidth = nameLabel_->getContentSize().width;
  // With a name 60 wide and a price 50 wide the total is 114, and the price starts 64 to the right
  // of the name.
  const float total = nameWidth + gap + priceLabel_->getContentSize().width;
  const float left = (kWidth - total) / 2;
  nameLabel_->setPosition(left, -kTextBelow);
  priceLabel_->setPosition(left + nameWidth + gap, -kTextBelow);
}

void PayTypePickerCell::setDiscount(double percent) {
  if (percent >= 100) {
    if (discountNode_) discountNode_->removeFromParent();
    // Both pointers are cleared together: the label is a child of the badge, and a null badge
    // makes the next discount build both again.
    discountNode_ = nullptr;
    discountLabel_ = nullptr;
    return;
  }
  if (!discountNode_) {
    discountNode_ = std::dynamic_pointer_cast<pf::Sprite>(CompatDisplay::newSprite(kBadgeImage));
    discountNode_->setAnchorPoint(pf::Vec2(1, 1));
    // The badge's top right corner sits 4 points outside the cell's corner.
    discountNode_->setPosition(kWidth + 4, kHeight + 4);
    addChild(discountNode_, 2);
    discountLabel_ = newLabel(pf::Color3B(255, 255, 255), 18);
    discountLabel_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    const pf::Size badge = discountNode_->getContentSize();
    discountLabel_->setPosition(badge.width * 0.64f, badge.height * 0.64f);
    discountLabel_->setRotation(45);
    discountNode_->addChild(discountLabel_);
  }
  // Only the badge shows a whole percentage, so 84.6 reads as 85 here while the price uses 84.6.
  discountLabel_->setString(DicountString(static_cast<std::int64_t>(std::llround(percent))));
}

}  // namespace mj
