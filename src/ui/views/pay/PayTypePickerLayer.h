#pragma once
#include <memory>
#include <string>
#include <vector>

#include "services/models/goods/GoodsData.h"
#include "services/models/pay/PayTypeData.h"
#include "ui/uikit/AlertFieldSource.h"
#include "ui/uikit/AlertFrameNode.h"
#include "ui/uikit/AlertGoodsSource.h"
#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/FrameCloseTarget.h"
#include "ui/uikit/VKButton.h"

namespace mj {

class PayTypePickerLayer;
using PayTypePickerLayerPtr = std::shared_ptr<PayTypePickerLayer>;

// The dialog that lets the player choose how to pay for one goods: a title with the goods and its
// price, and one cell per supported pay type in rows of at most three. A pressed cell goes to the
// target's payTypePickerDidSelectedPayType; the close button and the back key both go to
// payTypePickerDidClickedClose (PayTypePickerLayerTarget); without a target the dialog hides.
// Outside taps do nothing.
class PayTypePickerLayer : public AlertLayerBase,
                           public AlertFieldSource,
                           public AlertGoodsSource,
                           public FrameCloseTarget {
 public:
  static constexpr float kWidth = 650;
  static constexpr float kRowHeight = 121;
  static constexpr float kColumnGap = 90;
  static constexpr float kThreeColumnGap = 25;
  static constexpr float kPressedScale = 1.06f;

  // Shown at once with the opening animation. Without goods, or goods without a pay type, it stays
  // empty.
  static PayTypePickerLayerPtr create(const std::shared_ptr<const GoodsData>& goods, const std::string& reason);
  static void registerView();
  PayTypePickerLayer(std::shared_ptr<const GoodsData> goods, std::string reason);

  const std::shared_ptr<const GoodsData>& getGoodsData() const { return goods_; }
  const std::string& getReason() const { return reason_; }
  const AlertFrameNodePtr& getFrameNode() const { return frame_; }
  const std::vector<int>& getShowPayTypeList() const { return shownPayTypes_; }
  const std::vector<VKButtonPtr>& getCellButtons() const { return cellButtons_; }

  void closeOnClicked();
  bool backKeyOnClicked() override;
  void frameNodeDidClickedClose(NodeBase& frame) override;
  pf::Table getAlertField(const std::string& name) const override;
  std::shared_ptr<const GoodsData> getAlertGoods() const override { return goods_; }

 private:
  void initLayout();
  void cellOnClicked(const PayTypeDataPtr& payType);

  std::shared_ptr<const GoodsData> goods_;
  std::string reason_;
  std::vector<int> shownPayTypes_;
  std::vector<VKButtonPtr> cellButtons_;
  AlertFrameNodePtr frame_;
};

}  // namespace mj
