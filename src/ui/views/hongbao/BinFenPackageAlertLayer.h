#pragma once
#include <memory>
#include <vector>

#include "platform/base/Table.h"
#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/FrameCloseTarget.h"
#include "ui/uikit/RichLabel.h"
#include "ui/uikit/VKButton.h"

namespace mj {

class BinFenPackageAlertLayer;
using BinFenPackageAlertLayerPtr = std::shared_ptr<BinFenPackageAlertLayer>;

// The recycle pack: the items the red-envelope balance buys when it lies below the withdrawal
// threshold, their full price and what the balance is worth. Buying asks the server to exchange
// the balance and closes at once; the answer updates the balance and brings the award.
class BinFenPackageAlertLayer : public AlertLayerBase, public FrameCloseTarget {
 public:
  static constexpr float kWidth = 800;
  static constexpr float kHeight = 558;

  // {alertInfo (a recycle row), awardData, money (yuan)}.
  static BinFenPackageAlertLayerPtr create(const pf::Table& params);
  static void registerView();
  explicit BinFenPackageAlertLayer(const pf::Table& params);

  // "当前累计…元可购买…元礼包" of the balance and the full price.
  static std::string worthText(double money, double orginPrice);
  void onGetPackageClicked();
  void frameNodeDidClickedClose(NodeBase& frame) override;

  const pf::Table& getAlertInfo() const { return alertInfo_; }
  const std::vector<VKButtonPtr>& getItemButtons() const { return itemButtons_; }
  const VKButtonPtr& getBuyButton() const { return buy_; }
  const RichLabelPtr& getWorthLabel() const { return worth_; }

 private:
  void initLayout();
  void addPrice(pf::Node& root);
  void addItems(pf::Node& root);

  pf::Table alertInfo_;
  pf::Table awardData_;
  double money_ = 0;
  std::vector<VKButtonPtr> itemButtons_;
  VKButtonPtr buy_;
  RichLabelPtr worth_;
};

}  // namespace mj
