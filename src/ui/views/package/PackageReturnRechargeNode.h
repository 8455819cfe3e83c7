#pragma once
#include <memory>
#include <vector>

#include "services/models/goods/GoodsData.h"
#include "ui/uikit/NodeBase.h"
#include "ui/uikit/RichLabel.h"
#include "ui/uikit/VKButton.h"
#include "ui/views/package/PackageReturnGoldNode.h"

namespace mj {

// The returning player's recharge page: the event's one discounted goods with its price, its old
// price struck out (none without a table row), its items four to a row and the buy button, which
// waits for the payment and reads "已购买" once bought. Once the event is over a click only toasts.
class PackageReturnRechargeNode : public NodeBase {
 public:
  static constexpr float kWidth = 600, kHeight = 440;
  static constexpr const char* kStatName = "回归礼包—充值大回馈";

  // {chargeInfo, huiGuiChargeConfig}.
  explicit PackageReturnRechargeNode(const pf::Table& params);

  void setEnd(bool end) { end_ = end; }
  bool getEnd() const { return end_; }
  void updateNode(const pf::Table& order);
  void handleDidCancelPay(const GoodsData& goods);
  void didShow();

  const VKButtonPtr& getBuyButton() const { return buyButton_; }
  const RichLabelPtr& getPriceLabel() const { return priceLabel_; }
  const RichLabelPtr& getOldPriceLabel() const { return oldPriceLabel_; }
  const std::vector<VKButtonPtr>& getItemButtons() const { return itemButtons_; }
  static std::string oldPriceMarkup(double price);

 private:
  void addItems();
  void buyOnClicked(VKButton& button);

  int goodsId_ = 0;
  std::shared_ptr<GoodsData> goods_;
  pf::Table row_;
  bool end_ = false;
  VKButtonPtr buyButton_;
  RichLabelPtr priceLabel_, oldPriceLabel_;
  std::vector<VKButtonPtr> itemButtons_;
};

}  // namespace mj
