#pragma once
#include <memory>
#include <string>

#include "services/models/goods/GoodsData.h"
#include "ui/uikit/AlertFieldSource.h"
#include "ui/uikit/AlertFrameNode.h"
#include "ui/uikit/AlertGoodsSource.h"
#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/FrameCloseTarget.h"
#include "ui/uikit/GridViewLayer.h"
#include "ui/uikit/RichLabel.h"
#include "ui/uikit/VKButton.h"

namespace mj {

class BuySuccessfulAlertLayer;
using BuySuccessfulAlertLayerPtr = std::shared_ptr<BuySuccessfulAlertLayer>;

// The delivery of goods bought with diamonds: the row's title and message, one row of the goods'
// items with their counts (gifts badged; the row scrolls sideways when wider than the dialog) and
// the row's buttons, a lone one centred. The back key and outside taps close it as the row says.
class BuySuccessfulAlertLayer : public AlertLayerBase,
                                public AlertFieldSource,
                                public AlertGoodsSource,
                                public FrameCloseTarget,
                                public GridViewDelegate {
 public:
  static constexpr float kWidth = 600;
  static constexpr float kGridWidth = 540;

  // The filled dialog row and the goods; without goods the dialog builds nothing.
  static BuySuccessfulAlertLayerPtr create(const pf::Table& alertInfo, std::shared_ptr<const GoodsData> goods);
  static void registerView();
  BuySuccessfulAlertLayer(const pf::Table& alertInfo, std::shared_ptr<const GoodsData> goods);

  void leftOnClicked();
  void rightOnClicked();
  void close(pf::Node* sender = nullptr) override;
  void blockLayerDidClicked(BlockLayer& layer) override;
  void frameNodeDidClickedClose(NodeBase& frame) override;
  pf::NodePtr gridCellAtIndex(GridViewLayer& grid, int index) override;

  const std::shared_ptr<const GoodsData>& getGoodsData() const { return goods_; }
  const pf::Table& getDataSource() const { return alertInfo_; }
  const AlertFrameNodePtr& getFrameNode() const { return frameNode_; }
  const GridViewLayerPtr& getGridView() const { return grid_; }
  const RichLabelPtr& getMessageLabel() const { return message_; }
  const VKButtonPtr& getLeftButton() const { return leftButton_; }
  const VKButtonPtr& getRightButton() const { return rightButton_; }

  pf::Table getAlertField(const std::string& name) const override;
  std::shared_ptr<const GoodsData> getAlertGoods() const override { return goods_; }

 private:
  void initLayout();

  pf::Table alertInfo_;
  std::shared_ptr<const GoodsData> goods_;
  AlertFrameNodePtr frameNode_;
  GridViewLayerPtr grid_;
  RichLabelPtr message_;
  VKButtonPtr leftButton_, rightButton_;
};

}  // namespace mj
