#pragma once
#include <memory>
#include <string>

#include "services/models/goods/GoodsData.h"
#include "ui/uikit/AlertFieldSource.h"
#include "ui/uikit/AlertFrameNode.h"
#include "ui/uikit/AlertGoodsSource.h"
#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/FrameCloseTarget.h"
#include "ui/uikit/RichLabel.h"
#include "ui/uikit/VKButton.h"

namespace mj {

class GoodsBuyAlertLayer;
using GoodsBuyAlertLayerPtr = std::shared_ptr<GoodsBuyAlertLayer>;

// The confirmation of a purchase with diamonds: the goods with its item's details, its price, and
// when the player's diamonds fall short, the diamond goods that covers the difference, which the
// confirm button then pays for instead. The controller's goods-buy component does the buying; a
// controller without it lets the dialog hide. The frame's close button is reported with its
// statistic, the back key closes without one, an outside tap does nothing.
class GoodsBuyAlertLayer : public AlertLayerBase,
                           public AlertFieldSource,
                           public AlertGoodsSource,
                           public FrameCloseTarget {
 public:
  static constexpr float kWidth = 600;
  static constexpr const char* kConfirmTitle = "确认购买";

  // {reason} and the goods; without goods the dialog builds nothing.
  static GoodsBuyAlertLayerPtr create(std::shared_ptr<const GoodsData> goods, const std::string& reason);
  static void registerView();
  GoodsBuyAlertLayer(std::shared_ptr<const GoodsData> goods, std::string reason);

  // The detail lines under the name: use level, then equipment part and charm.
  static std::string detailLines(const GoodsData& goods);

  void confirmOnClicked();
  void frameNodeDidClickedClose(NodeBase& frame) override;
  bool backKeyOnClicked() override;
  void blockLayerDidClicked(BlockLayer& layer) override { (void)layer; }

  const std::shared_ptr<const GoodsData>& getGoodsData() const { return goods_; }
  const std::string& getReason() const { return reason_; }
  const AlertFrameNodePtr& getFrameNode() const { return frameNode_; }
  const std::shared_ptr<const GoodsData>& getShortfallGoods() const { return shortfallGoods_; }
  const RichLabelPtr& getShortfallLabel() const { return shortfall_; }
  const RichLabelPtr& getTitleLabel() const { return title_; }
  const RichLabelPtr& getDetailLabel() const { return detail_; }
  const RichLabelPtr& getBuffLabel() const { return buff_; }
  const VKButtonPtr& getConfirmButton() const { return confirm_; }
  const std::string& getConfirmTitleText() const { return confirmTitle_; }

  pf::Table getAlertField(const std::string& name) const override;
  std::shared_ptr<const GoodsData> getAlertGoods() const override { return goods_; }

 private:
  void initLayout();
  void findShortfall();
  float addHead(pf::Node& content, float y);
  float addBody(pf::Node& content, float y);
  void closeWith(bool report);

  std::shared_ptr<const GoodsData> goods_;
  std::string reason_;
  std::shared_ptr<const GoodsData> shortfallGoods_;
  std::string confirmTitle_ = kConfirmTitle;
  AlertFrameNodePtr frameNode_;
  RichLabelPtr title_, detail_, buff_, shortfall_;
  VKButtonPtr confirm_;
};

}  // namespace mj
