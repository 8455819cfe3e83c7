#pragma once
#include "table/seat/mjGuiYangZhuoJi/GuiYangZhuoJiSeatLocalSettlePlayerData.h"
#include "ui/views/game/mjGuoBiao/DaZhongPlayerSettleDetailNode.h"

namespace mj {

// The Guiyang detail: one strip per line with its count, signed multiple and other side, and the
// seat's total in 番 (beside the sum when doubling or a task multiplied it). The totals are drawn
// as at the national-standard table, without doubling and task lines.
class GuiYangZhuoJiPlayerSettleDetailNode : public DaZhongPlayerSettleDetailNode {
 public:
  static constexpr float kStripWidthShare = 0.88f, kStripHeight = 30, kLabelSize = 20;
  static constexpr float kNameX = 30, kCountX = 242, kPointX = 344, kFromX = 516;

  void initLayout(const Params& params) override;

  int getCellColumn() const override { return 1; }
  float getCellHeight() const override { return 34; }
  pf::NodePtr gridCellAtIndex(GridViewLayer& grid, int index) override;
  pf::NodePtr newPointView(const PointDataArr& points, float width, float height) override;
  pf::NodePtr newSettleTotalNode(const SeatLocalSettlePlayerDataPtr& row, const pf::Size& size) override;

  using DaZhongPlayerSettleDetailNode::newPointCell;
  pf::NodePtr newPointCell(const GuiYangZhuoJiLocalSettlePlayerShowData& line, float width, float height);
  // The total line; blue digits with a minus for a negative total.
  pf::NodePtr newAllPointNode(long long point) override;

 protected:
  pf::NodePtr newRowHejiNode(const SeatLocalSettlePlayerData& row) override;

 private:
  GuiYangZhuoJiSeatLocalSettlePlayerData::RowArr lines_;
};

}  // namespace mj
