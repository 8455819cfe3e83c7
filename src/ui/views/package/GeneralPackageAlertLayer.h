#pragma once
#include <memory>
#include <string>
#include <vector>

#include "services/models/goods/GoodsData.h"
#include "services/utils/BusPayload.h"
#include "ui/uikit/AlertFieldSource.h"
#include "ui/uikit/AlertGoodsSource.h"
#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/FrameCloseTarget.h"
#include "ui/uikit/GridViewLayer.h"
#include "ui/uikit/PackageAlertFrameNode.h"
#include "ui/uikit/RichLabel.h"
#include "ui/uikit/AlertViewArgs.h"
#include "ui/uikit/VKButton.h"
#include "ui/views/package/OfferCountDownLine.h"
#include "ui/views/pay/PayTypePicker.h"
#include "ui/views/pay/PayTypePickerTargets.h"

namespace mj {

// The table-side offers of the bankruptcy and the down-room pack, told apart by the package kind
// their goods carries: the offer message, the pack's items, a way to pay (the inline pay-type
// picker, or a buy and an optional cancel button when the online switch asks for buttons, or the
// contact line for goods that cannot be paid) and a countdown to the offer's end below the frame.
// A pay type chosen in the picker is paid with the offer left open.
// The frame's close control announces the closing and, for the bankruptcy pack at a table, leaves
// the table; a paid order of either kind closes every open dialog of the class.
class GeneralPackageAlertLayer : public AlertLayerBase,
                                 public AlertFieldSource,
                                 public AlertGoodsSource,
                                 public FrameCloseTarget,
                                 public GridViewDelegate,
                                 public PayTypePickerCellTarget {
 public:
  static constexpr float kWidth = 660;
  static constexpr float kContentWidth = 600;
  static constexpr const char* kDefaultAvatar = "res/image/package/libao_caishen.png";
  static constexpr const char* kDefaultTitle = "res/image/package/libao_tit_caishenjiangli.png";
  static constexpr const char* kDefaultConfirmTitle = "购   买";

  static std::shared_ptr<GeneralPackageAlertLayer> create(const AlertViewArgs& args);
  static void registerView();
  explicit GeneralPackageAlertLayer(const AlertViewArgs& args);

  const std::shared_ptr<const GoodsData>& getGoodsData() const { return goods_; }
  const std::string& getReason() const { return reason_; }
  int getPackageKind() const { return packageKind_; }
  bool getPackageTimeUp() const { return countDown_.getTimeUp(); }
  const OfferCountDownLine& getCountDown() const { return countDown_; }
  const PayTypePickerPtr& getPicker() const { return picker_; }
  const VKButtonPtr& getLeftButton() const { return leftButton_; }
  const VKButtonPtr& getRightButton() const { return rightButton_; }
  const PackageAlertFrameNodePtr& getFrame() const { return frame_; }
  const GridViewLayerPtr& getGrid() const { return grid_; }
  std::vector<int> getShowPayTypeListOfPicker() const;

  void frameNodeDidClickedClose(NodeBase& frame) override;
  void leftOnClicked(VKButton& button);
  void rightOnClicked(VKButton& button);
  void payTypePickerCellDidClicked(PayTypePicker& picker, const PayTypeData& payType) override;
  pf::NodePtr gridCellAtIndex(GridViewLayer& grid, int index) override;
  void close(pf::Node* sender = nullptr) override;

  std::shared_ptr<const GoodsData> getAlertGoods() const override { return goods_; }
  pf::Table getAlertField(const std::string& name) const override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

 private:
  void initLayout();
  float addPayArea(pf::Node& root, float bottom);
  pf::Table shownPayTypes() const;
  void handlePayResult(const BusPayload& event);

  pf::Table alertInfo_;
  std::shared_ptr<const GoodsData> goods_;
  std::string reason_;
  pf::Table isAutoShow_;
  int packageKind_ = 0;
  std::string leftTitle_, rightTitle_;
  bool buttonMode_ = false;
  bool needClose_ = true;
  std::optional<std::int64_t> startEnd_;
  OfferCountDownLine countDown_;
  PayTypePickerPtr picker_;
  VKButtonPtr leftButton_, rightButton_;
  PackageAlertFrameNodePtr frame_;
  GridViewLayerPtr grid_;
  RichLabelPtr message_;
};

}  // namespace mj
