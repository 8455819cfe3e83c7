#pragma once
#include <memory>

#include "platform/render/Label.h"
#include "platform/render/Sprite.h"
#include "services/models/pay/PayTypeData.h"
#include "ui/uikit/NetImage.h"
#include "ui/uikit/NodeBase.h"

namespace mj {

class PayTypePickerCell;
using PayTypePickerCellPtr = std::shared_ptr<PayTypePickerCell>;

// One pay type offered for a goods: its icon filling the cell, below it the name and the price after
// the type's discount (in red), a turned discount badge in the top-right corner while the discount
// is below 100, and the whole cell grey when this device cannot use the type (it still answers).
class PayTypePickerCell : public NodeBase {
 public:
  static constexpr float kWidth = 110;
  static constexpr float kHeight = 74;
  static constexpr const char* kAtlas = "texture/pay.plist";
  static constexpr const char* kDefaultIcon = "#public_loading_icon.png";
  static constexpr const char* kBadgeImage = "#pay_icon_sale.png";

  PayTypePickerCell();

  // Shows the record for a goods of that full price in yuan; a goods that disables discounts pays
  // the full price. No record only forgets the old one.
  void resetData(const PayTypeDataPtr& data, bool disableDiscount, double yuan);
  // Shows the badge below 100, removes it at 100 and above.
  void setDiscount(double percent);

  const std::shared_ptr<NetImage>& getIconImageNode() const { return iconImage_; }
  const pf::LabelPtr& getNameLabel() const { return nameLabel_; }
  const pf::LabelPtr& getPriceLabel() const { return priceLabel_; }
  const pf::SpritePtr& getDiscountNode() const { return discountNode_; }
  const pf::LabelPtr& getDiscountLable() const { return discountLabel_; }
  const PayTypeDataPtr& getData() const { return data_; }

  // The price after a discount as the label writes it: a plain number and "元".
  static std::string priceText(double yuan, double discount);

 private:
  void placeTexts();

  std::shared_ptr<NetImage> iconImage_;
  pf::LabelPtr nameLabel_;
  pf::LabelPtr priceLabel_;
  pf::SpritePtr discountNode_;
  pf::LabelPtr discountLabel_;
  PayTypeDataPtr data_;
};

}  // namespace mj
