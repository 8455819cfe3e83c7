#pragma once
#include <memory>
#include <vector>

#include "services/models/hongbao/HongBaoManager.h"
#include "services/utils/BusPayload.h"
#include "ui/uikit/GridViewLayer.h"
#include "ui/uikit/VKButton.h"
#include "ui/views/hongbao/FanLiGoodsCell.h"
#include "ui/views/hongbao/HongBaoPanelBase.h"

namespace mj {

// The rebate tab: one card per rebate pack in a single row, each bought once through the store's
// payment; a pack the pay record shows bought, or whose order succeeds while the panel is open,
// is stamped and can no longer be tapped.
class FanLiHongBaoPanel : public HongBaoPanelBase, public GridViewDelegate {
 public:
  static constexpr float kWidth = 678;
  static constexpr float kHeight = 362;

  explicit FanLiHongBaoPanel(const pf::Table& params = pf::Table::object());

  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;
  bool getDidPayedAllOver() const override { return didPayedAllOver_; }
  pf::NodePtr gridCellAtIndex(GridViewLayer& grid, int index) override;

  void cellOnClicked(const HongBaoManager::GoodsRow& row);
  const std::vector<FanLiGoodsCellPtr>& getCells() const { return cells_; }
  const std::vector<VKButtonPtr>& getButtons() const { return buttons_; }

 private:
  void build();
  void onOrderResult(const BusPayload& msg);

  std::vector<HongBaoManager::GoodsRow> dataSource_;
  std::vector<FanLiGoodsCellPtr> cells_;
  std::vector<VKButtonPtr> buttons_;
  GridViewLayerPtr grid_;
  bool didPayedAllOver_ = true;
};

}  // namespace mj
