#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Label.h"
#include "services/models/goods/GoodsData.h"
#include "services/models/item/AwardData.h"
#include "services/models/pay/OrderData.h"
#include "ui/uikit/AlertFieldSource.h"
#include "ui/uikit/AlertGoodsSource.h"
#include "ui/uikit/AlertFrameNode.h"
#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/FrameCloseTarget.h"
#include "ui/uikit/GoldDropAnimateNode.h"
#include "ui/uikit/GridViewLayer.h"
#include "ui/uikit/NetImage.h"
#include "ui/uikit/RichLabel.h"
#include "ui/uikit/AlertViewArgs.h"
#include "ui/uikit/VKButton.h"
#include "ui/views/pay/PayGiftEntryNode.h"
#include "ui/views/pay/PaySuccessGifts.h"

namespace mj {

class PayVipInfoNode;
class PaySuccessAlertLayer;
using PaySuccessAlertLayerPtr = std::shared_ptr<PaySuccessAlertLayer>;

// The confirmation of a paid order: what the player received (a package's item grid, with a gold
// shower when it holds gold; or a single item's count with up to two extras flying into it), the
// VIP points the purchase gave, and the row's buttons. Timed parts after opening: the extras fly at
// 0.3 s and 1 s, the VIP gain starts at 0.6 s.
class PaySuccessAlertLayer : public AlertLayerBase,
                             public AlertFieldSource,
                             public AlertGoodsSource,
                             public FrameCloseTarget,
                             public GridViewDelegate {
 public:
  static constexpr float kWidth = 643;
  static constexpr float kTextWidth = kWidth - 60;
  static constexpr float kGridWidth = kWidth - 80;
  static constexpr float kBigIconSide = 100;
  static constexpr float kBigCountFontSize = 36;
  static constexpr float kFirstFlight = 0.3f;
  static constexpr float kSecondFlight = 1.0f;
  static constexpr float kVipGainDelay = 0.6f;
  static constexpr float kPulseDelay = 0.4f;
  static constexpr float kRollTick = 0.03f;
  static constexpr float kRollTime = 0.3f;
  static constexpr float kFlightTargetOffset = 40;
  static constexpr int kGoldCoins = 100;
  static constexpr const char* kVipDigitAtlas = "texture/vip_num.plist";

  // The parameters {alertInfo, orderData} and the goods, as the opener gives them.
  static PaySuccessAlertLayerPtr create(const AlertViewArgs& args);
  static void registerView();

  PaySuccessAlertLayer(const pf::Table& alertInfo, const pf::Table& order, std::shared_ptr<const GoodsData> goods);

  void leftOnClicked();
  void rightOnClicked();
  void close(pf::Node* sender = nullptr) override;
  void frameNodeDidClickedClose(NodeBase& frame) override;
  // An outside tap closes when the row allows it, even while the dialog pops in.
  void blockLayerDidClicked(BlockLayer& layer) override;
  pf::NodePtr gridCellAtIndex(GridViewLayer& grid, int index) override;

  const OrderDataPtr& getOrderData() const { return order_; }
  const std::shared_ptr<const GoodsData>& getGoodsData() const { return goods_; }
  const AlertFrameNodePtr& getFrameNode() const { return frameNode_; }
  const RichLabelPtr& getMessageLabel() const { return messageLabel_; }
  const GridViewLayerPtr& getGridView() const { return grid_; }
  const std::shared_ptr<GoldDropAnimateNode>& getGoldDrop() const { return goldDrop_; }
  const std::shared_ptr<NetImage>& getItemIcon() const { return itemIcon_; }
  const pf::LabelPtr& getCountLabel() const { return countLabel_; }
  // Every extra found, and the lines of those shown.
  const std::vector<PayGiftEntry>& getGiftEntries() const { return entries_; }
  const std::vector<PayGiftEntryNodePtr>& getEntryNodes() const { return entryNodes_; }
  const std::shared_ptr<PayVipInfoNode>& getVipInfoNode() const { return vipInfo_; }
  const VKButtonPtr& getLeftButton() const { return leftButton_; }
  const VKButtonPtr& getRightButton() const { return rightButton_; }
  // The number the big count shows (0 for none).
  long long getShownCount() const { return shownCount_; }

  pf::Table getAlertField(const std::string& name) const override;
  std::shared_ptr<const GoodsData> getAlertGoods() const override { return goods_; }

 private:
  void initLayout();
  float addButtons(pf::Node& root, float bottom);
  float addVipPart(pf::Node& root, float bottom);
  float addPackage(pf::Node& root, float bottom);
  float addSingle(pf::Node& root, float bottom);
  void addEntries(pf::Node& root, const pf::Vec2& iconCentre);
  void startTimedParts();
  void flyEntry(std::size_t index);
  void pulseIcon();
  void rollCount(const PayGiftEntryNodePtr& entry);
  void showCount(long long count);

  pf::Table alertInfo_;
  pf::Table orderTable_;
  OrderDataPtr order_;
  std::shared_ptr<const GoodsData> goods_;
  AwardDataPtr award_;
  ItemDataArr normalLines_;
  std::vector<PayGiftEntry> entries_;
  std::vector<PayGiftEntryNodePtr> entryNodes_;
  AlertFrameNodePtr frameNode_;
  RichLabelPtr messageLabel_;
  GridViewLayerPtr grid_;
  std::shared_ptr<GoldDropAnimateNode> goldDrop_;
  std::shared_ptr<NetImage> itemIcon_;
  pf::LabelPtr countLabel_;
  long long shownCount_ = 0;
  std::shared_ptr<PayVipInfoNode> vipInfo_;
  VKButtonPtr leftButton_, rightButton_;
  pf::NodePtr content_;
};

}  // namespace mj
