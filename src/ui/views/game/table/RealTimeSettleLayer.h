#pragma once
#include <memory>
#include <string>
#include <vector>

#include "table/seat/mjSiChuan/SiChuanRealTimeSettlePlayerData.h"
#include "ui/uikit/AlertFrameNode.h"
#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/FrameCloseTarget.h"
#include "ui/uikit/GridViewLayer.h"
#include "ui/uikit/RichLabel.h"
#include "platform/render/Label.h"
#include "platform/render/Scale9Sprite.h"

namespace mj {

class RealTimeSettleLayer;

// What the one who opened the running-settlement list may offer: to close it itself.
struct RealTimeSettleCloseTarget : public virtual ViewTarget {
  virtual void onRealTimeSettleClose(RealTimeSettleLayer& layer) = 0;
};

// The running-settlement rows of the seat at the bottom of the table with their total. It lists
// the round model's rows as they stand and reloads on every new record while it is open.
class RealTimeSettleLayer : public AlertLayerBase, public FrameCloseTarget, public GridViewDelegate {
 public:
  using Rows = std::vector<SiChuanRealTimeSettlePlayerDataPtr>;
  static constexpr float kWidth = 768;
  static constexpr float kHeight = 482;
  static constexpr float kRaise = 40;
  static constexpr const char* kTitle = "我的结算信息";
  static constexpr const char* kNilTip = "当前没有任何结算信息哦~";

  // Parameters: modeType, the table's game mode.
  static std::shared_ptr<RealTimeSettleLayer> create(const pf::Table& params);
  // Makes the list openable by name from the dialog root.
  static void registerView();
  explicit RealTimeSettleLayer(const pf::Table& params);
  ~RealTimeSettleLayer() override;

  void reloadView();
  void resetTotalLabel(std::size_t count, const Rows& rows);
  pf::NodePtr gridCellAtIndex(GridViewLayer& grid, int index) override;
  // The currency icon of the mode: beans at single play, gold elsewhere.
  std::string getSourceType() const;
  void close(pf::Node* sender = nullptr) override;
  void frameNodeDidClickedClose(NodeBase& frame) override;

  void onEnterTransitionDidFinish() override;
  void onExitTransitionDidStart() override;

  const Rows& getDataSource() const { return dataSource_; }
  void setDataSource(Rows rows) { dataSource_ = std::move(rows); }
  int getModeType() const { return modeType_; }
  void setModeType(int mode) { modeType_ = mode; }
  const AlertFrameNodePtr& getFrameNode() const { return frameNode_; }
  const pf::LabelPtr& getNilTip() const { return nilTip_; }
  const pf::Scale9SpritePtr& getTotalBg() const { return totalbg_; }
  const RichLabelPtr& getTotalCount() const { return totalCount_; }
  const std::shared_ptr<GridViewLayer>& getGridViewLayer() const { return gridViewLayer_; }

 private:
  void initLayout();

  Rows dataSource_;
  int modeType_ = 0;
  AlertFrameNodePtr frameNode_;
  pf::LabelPtr nilTip_;
  pf::Scale9SpritePtr totalbg_, totalCountbg_;
  pf::LabelPtr totablLabel_;
  RichLabelPtr totalCount_;
  std::shared_ptr<GridViewLayer> gridViewLayer_;
};

}  // namespace mj
