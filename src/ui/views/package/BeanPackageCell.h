#pragma once
#include <memory>
#include <string>

#include "ui/uikit/NodeBase.h"
#include "ui/uikit/RichLabel.h"
#include "ui/uikit/VKButton.h"
#include "platform/render/Sprite.h"

namespace mj {

class BeanPackageCell;

struct BeanPackageCellTarget : public virtual ViewTarget {
  virtual void packageCellDidClicked(BeanPackageCell& cell) = 0;
};

// One bean pack of the bean-pack dialog: its picture (with an optional rebate flag), the daily
// limit line, the beans bought and, while the online switch allows it, the beans given on top,
// the price and the buy button, disabled once today's purchases reach the limit.
class BeanPackageCell : public NodeBase {
 public:
  static constexpr const char* kBuyTitle = "购   买";
  static constexpr const char* kGiftText = "<div fontcolor=#d40000>额外赠送</div>";
  static constexpr const char* kBeanIcon = "res/image/icon/icon_middle_jindou.png";
  static constexpr int kBuyButtonId = 3;

  explicit BeanPackageCell(const pf::Size& size);

  // The row: gid, icon, rebateImg, price, bean, giftBean, maxBuyCount, buyCount, info.
  void resetData(const pf::Table& row);
  const pf::Table& getData() const { return data_; }

  // The top line: `info`, formatted with the limit and what is left of it when there is a limit.
  static std::string infoText(const pf::Table& row);
  static std::string priceText(double price);
  static std::string beanText(long long beans);

  const VKButtonPtr& getBuyButton() const { return buyButton_; }
  const RichLabelPtr& getInfoLabel() const { return infoLabel_; }
  const RichLabelPtr& getPriceLabel() const { return priceLabel_; }
  const RichLabelPtr& getBeanLabel() const { return beanLabel_; }
  const RichLabelPtr& getGiftBeanLabel() const { return giftBeanLabel_; }
  const RichLabelPtr& getGiftLabel() const { return giftLabel_; }
  const pf::SpritePtr& getIcon() const { return icon_; }
  const pf::SpritePtr& getRebate() const { return rebate_; }

 private:
  void onBuyClicked();

  pf::Table data_;
  pf::SpritePtr icon_;
  pf::SpritePtr rebate_;
  RichLabelPtr infoLabel_;
  RichLabelPtr priceLabel_;
  RichLabelPtr beanLabel_;
  RichLabelPtr giftBeanLabel_;
  RichLabelPtr giftLabel_;
  pf::NodePtr beanBox_;
  VKButtonPtr buyButton_;
};
using BeanPackageCellPtr = std::shared_ptr<BeanPackageCell>;

}  // namespace mj
