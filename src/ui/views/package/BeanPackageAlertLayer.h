#pragma once
#include <memory>

#include "services/utils/BusPayload.h"
#include "ui/uikit/AlertFieldSource.h"
#include "ui/uikit/AlertFrameNode.h"
#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/FrameCloseTarget.h"
#include "ui/uikit/GridViewLayer.h"
#include "ui/views/package/BeanPackageCell.h"

namespace mj {

class BeanPackageAlertLayer;
using BeanPackageAlertLayerPtr = std::shared_ptr<BeanPackageAlertLayer>;

// The bean-pack storefront: one row per bean pack in a list that scrolls only when the rows do not
// fit. A buy tap starts the purchase and leaves the dialog open; when a bean-pack order is paid
// the manager announces today's new count and the rows of that goods follow at once (a row whose
// cell is not built yet shows the count once it is).
class BeanPackageAlertLayer : public AlertLayerBase,
                              public AlertFieldSource,
                              public FrameCloseTarget,
                              public GridViewDelegate,
                              public BeanPackageCellTarget {
 public:
  static constexpr const char* kViewName = "BeanPackageAlertLayer";
  static constexpr const char* kUpdateEvent = "kUpdateBeanPackageBuyCount";
  static constexpr const char* kBuyReason = "金豆礼包";
  static constexpr const char* kDefaultTitle = "金豆礼包";
  static constexpr float kWidth = 780;
  static constexpr float kCellWidth = 720, kCellHeight = 130, kCellGap = 10;
  static constexpr int kVisibleRows = 3;

  // Params: alertInfo (id, title, needCloseBtn, enableBack, enableOutside) and list (the rows).
  static BeanPackageAlertLayerPtr create(const pf::Table& params);
  static void registerView();
  explicit BeanPackageAlertLayer(const pf::Table& params);

  const pf::Table& getDataSource() const { return list_; }
  const pf::Table& getAlertInfo() const { return alertInfo_; }
  const GridViewLayerPtr& getGridView() const { return grid_; }
  const AlertFrameNodePtr& getFrameNode() const { return frame_; }
  // The cell of a 1-based row, once built.
  BeanPackageCellPtr getCell(int index) const;

  pf::NodePtr gridCellAtIndex(GridViewLayer& grid, int index) override;
  void packageCellDidClicked(BeanPackageCell& cell) override;
  void frameNodeDidClickedClose(NodeBase& frame) override;
  void close(pf::Node* sender = nullptr) override;
  pf::Table getAlertField(const std::string& name) const override;

  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

 private:
  void initLayout();
  void handleBuyCount(const BusPayload& event);

  pf::Table alertInfo_;
  pf::Table list_;
  GridViewLayerPtr grid_;
  AlertFrameNodePtr frame_;
};

}  // namespace mj
