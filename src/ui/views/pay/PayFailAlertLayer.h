#pragma once
#include <memory>
#include <string>
#include <vector>

#include "services/models/goods/GoodsData.h"
#include "services/models/pay/OrderData.h"
#include "services/models/pay/PayTypeData.h"
#include "ui/uikit/AlertFieldSource.h"
#include "ui/uikit/AlertFrameNode.h"
#include "ui/uikit/AlertGoodsSource.h"
#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/FrameCloseTarget.h"
#include "ui/uikit/GridViewLayer.h"
#include "ui/uikit/VKButton.h"

namespace mj {

class PayFailAlertLayer;
using PayFailAlertLayerPtr = std::shared_ptr<PayFailAlertLayer>;
class PayVipInfoNode;

// The dialog of a failed real-money order: the row's message, a way to try again (other pay types
// as cells with a more-types grid, or a pair of buttons, or the service number when the goods
// cannot be paid at all) and, for a logged-in player, the VIP points the purchase would give.
// Cells go to the target's payFailDidSelectedPayType, the frame's close button to payFailDidClosed
// (PayFailTarget), the right button to alertDidClickedRight; the left button opens the pay-type
// picker with the dialog's reason and closes the dialog. Without those the dialog hides.
//
// The frame always has its close button: neither the back key nor an outside tap closes the
// dialog, so one that offers only pay types the device cannot use would otherwise never close.
class PayFailAlertLayer : public AlertLayerBase,
                          public AlertFieldSource,
                          public AlertGoodsSource,
                          public FrameCloseTarget,
                          public GridViewDelegate {
 public:
  static constexpr float kWidth = 636;
  static constexpr float kMoreGridHeight = 80;
  static constexpr float kCellGap = 90;
  static constexpr float kTightCellGap = 55;
  static constexpr const char* kMoreButtonImage = "#btn_morepay.png";

  struct MoreCell {
    PayTypeDataPtr payType;
    double yuan = 0;
    bool disableDiscount = false;
  };

  // The order's table form, the filled row of the dialog table and the order's goods.
  static PayFailAlertLayerPtr create(const pf::Table& orderData, const pf::Table& configInfo,
                                     std::shared_ptr<const GoodsData> goods);
  static void registerView();
  PayFailAlertLayer(const pf::Table& orderData, const pf::Table& configInfo, std::shared_ptr<const GoodsData> goods);

  const OrderDataPtr& getOrderData() const { return order_; }
  const std::shared_ptr<const GoodsData>& getGoodsData() const { return goods_; }
  const std::string& getReason() const { return reason_; }
  const AlertFrameNodePtr& getFrameNode() const { return frame_; }
  const std::vector<int>& getShowPayTypeListOfPicker() const { return shownPayTypes_; }
  const std::vector<VKButtonPtr>& getCellButtons() const { return cellButtons_; }
  const VKButtonPtr& getMoreButton() const { return moreButton_; }
  const VKButtonPtr& getContactButton() const { return contactButton_; }
  const VKButtonPtr& getLeftButton() const { return leftButton_; }
  const VKButtonPtr& getRightButton() const { return rightButton_; }
  const GridViewLayerPtr& getMoreGrid() const { return moreGrid_; }
  const std::shared_ptr<PayVipInfoNode>& getVipInfoNode() const { return vipInfo_; }
  bool getIsChangePayType() const { return changePayType_; }

  void moreOnClicked();
  void leftOnClicked();
  void rightOnClicked();
  void frameNodeDidClickedClose(NodeBase& frame) override;
  pf::NodePtr gridCellAtIndex(GridViewLayer& grid, int index) override;
  pf::Table getAlertField(const std::string& name) const override;
  std::shared_ptr<const GoodsData> getAlertGoods() const override { return goods_; }

 private:
  void initLayout();
  // The pay controls from the top down to y; returns the height they take.
  float buildPayArea(pf::Node& root, float top);
  float buildButtons(pf::Node& root, float top);
  float buildCells(pf::Node& root, float top);
  void openMoreGrid();
  void cellOnClicked(const PayTypeDataPtr& payType);
  void contactOnClicked();
  void reportClick(const pf::Table& payType, const pf::Table& button);
  pf::Table shownListForStats(const pf::Table& payType) const;
  std::string rowText(const char* key, const char* fallback) const;

  pf::Table orderTable_;
  pf::Table config_;
  OrderDataPtr order_;
  std::shared_ptr<const GoodsData> goods_;
  std::string reason_;
  std::vector<int> shownPayTypes_;
  std::vector<int> morePayTypes_;
  std::vector<MoreCell> moreCells_;
  bool changePayType_ = false;
  AlertFrameNodePtr frame_;
  pf::NodePtr root_;
  std::vector<VKButtonPtr> cellButtons_;
  VKButtonPtr moreButton_;
  VKButtonPtr contactButton_;
  VKButtonPtr leftButton_;
  VKButtonPtr rightButton_;
  GridViewLayerPtr moreGrid_;
  std::shared_ptr<PayVipInfoNode> vipInfo_;
  float moreGridY_ = 0;
};

}  // namespace mj
