#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/models/goods/GoodsData.h"
#include "ui/uikit/AlertFieldSource.h"
#include "ui/uikit/AlertGoodsSource.h"
#include "ui/uikit/AlertFrameNode.h"
#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/FrameCloseTarget.h"
#include "ui/uikit/GridViewLayer.h"
#include "ui/uikit/RichLabel.h"
#include "ui/uikit/AlertViewArgs.h"
#include "ui/uikit/VKButton.h"
#include "ui/views/pay/PayTypePicker.h"
#include "ui/views/pay/PayTypePickerTargets.h"

namespace mj {

class QuickRechargeAlertLayer;
using QuickRechargeAlertLayerPtr = std::shared_ptr<QuickRechargeAlertLayer>;

// The offer of one goods when a currency runs short or a purchase is to be confirmed: the row's
// message, the goods' items, and a way to pay. The way is fixed at creation: the row's own buttons
// win; else, for goods that can be paid, the button pair when the online switch asks for it or the
// inline pay-type picker; else the customer-service line. It reports itself shown, its buttons
// before they act, and its time on screen when it leaves.
class QuickRechargeAlertLayer : public AlertLayerBase,
                                public AlertFieldSource,
                                public AlertGoodsSource,
                                public FrameCloseTarget,
                                public GridViewDelegate,
                                public PayTypePickerCellTarget {
 public:
  enum class PayMode { Buttons, Picker, Contact };
  static constexpr float kWidth = 592;
  static constexpr float kContentWidth = 524;
  static constexpr const char* kDurationName = "快充";
  static constexpr const char* kUnknownReason = "UNKNOWN";

  // The parameters {alertInfo, reason} and the goods, as the opener gives them.
  static QuickRechargeAlertLayerPtr create(const AlertViewArgs& args);
  static void registerView();

  QuickRechargeAlertLayer(const pf::Table& alertInfo, std::shared_ptr<const GoodsData> goods,
                          std::optional<std::string> reason);

  void leftOnClicked();
  void rightOnClicked();
  void close(pf::Node* sender = nullptr) override;
  void frameNodeDidClickedClose(NodeBase& frame) override;
  // An outside tap closes when the row allows it, even while the dialog pops in.
  void blockLayerDidClicked(BlockLayer& layer) override;
  // A cell of the inline picker: the target's choice of pay type, when it has one.
  void payTypePickerCellDidClicked(PayTypePicker& picker, const PayTypeData& payType) override;
  pf::NodePtr gridCellAtIndex(GridViewLayer& grid, int index) override;

  PayMode getPayMode() const { return payMode_; }
  const std::shared_ptr<const GoodsData>& getGoodsData() const { return goods_; }
  const std::optional<std::string>& getReason() const { return reason_; }
  const AlertFrameNodePtr& getFrameNode() const { return frameNode_; }
  const GridViewLayerPtr& getGridView() const { return grid_; }
  const RichLabelPtr& getMessageLabel() const { return messageLabel_; }
  const VKButtonPtr& getLeftButton() const { return leftButton_; }
  const VKButtonPtr& getRightButton() const { return rightButton_; }
  const VKButtonPtr& getContactButton() const { return contactButton_; }
  const PayTypePickerPtr& getPicker() const { return picker_; }
  const std::string& getLeftTitle() const { return leftTitle_; }
  const std::string& getRightTitle() const { return rightTitle_; }
  // The pay types the inline picker shows; empty without a picker.
  std::vector<int> getShowPayTypeListOfPicker() const;

  pf::Table getAlertField(const std::string& name) const override;
  std::shared_ptr<const GoodsData> getAlertGoods() const override { return goods_; }
  void onExitTransitionStart() override;

 private:
  void decidePayMode();
  void initLayout();
  float addPayArea(pf::Node& root, float bottom);
  void addContactLine(pf::Node& root, float bottom);
  void recordShown() const;
  void recordButton(const std::string& name) const;
  pf::Table shownPayTypes() const;

  pf::Table alertInfo_;
  std::shared_ptr<const GoodsData> goods_;
  std::optional<std::string> reason_;
  PayMode payMode_ = PayMode::Buttons;
  std::string leftTitle_, rightTitle_;
  std::optional<int> leftType_, rightType_;
  bool needCloseBtn_ = false;
  AlertFrameNodePtr frameNode_;
  GridViewLayerPtr grid_;
  RichLabelPtr messageLabel_;
  VKButtonPtr leftButton_, rightButton_, contactButton_;
  PayTypePickerPtr picker_;
};

}  // namespace mj
