#pragma once
#include <memory>
#include <vector>

#include "table/seat/mjSiChuan/SiChuanRealTimeSettlePlayerData.h"
#include "ui/views/game/settle/PlayerSettleDetailNodeBase.h"

namespace mj {

// The crazy blood battle detail: the seat's running-settlement payments, newest on top, one per
// line with its multiple, amount and counterparts; below them how often the seat won and the
// tiles it won on, or the no-win image.
class FengKuangXueZhanPlayerSettleDetailNode : public PlayerSettleDetailNodeBase {
 public:
  using Rows = std::vector<SiChuanRealTimeSettlePlayerDataPtr>;
  static constexpr float kTileRowGap = 5;
  static constexpr float kWinListScale = 0.7f;

  void initLayout(const Params& params) override;
  const Rows& getRows() const { return rows_; }

  pf::NodePtr gridCellAtIndex(GridViewLayer& grid, int index) override;
  int getCellColumn() const override { return 1; }
  float getCellHeight() const override { return 34; }
  pf::Color3B getPointLabelColor() const override { return {64, 37, 19}; }
  int getPointLineCount() const override { return static_cast<int>(rows_.size()); }
  using PlayerSettleDetailNodeBase::newPointCell;
  pf::NodePtr newPointCell(const SiChuanRealTimeSettlePlayerDataPtr& row, float width, float height);
  pf::NodePtr newSettleTotalNode(const SeatLocalSettlePlayerDataPtr& row, const pf::Size& size) override;
  pf::NodePtr newPointView(const PointDataArr& points, float width, float height) override;
  pf::NodePtr newNoWinDataNode();
  pf::NodePtr newWinCardNode(const pf::Size& size, const CardDataArr& tiles);
  pf::NodePtr newWinCountNode(int count);
  pf::NodePtr newWinCardListNode(const CardDataArr& tiles);

  // How many tiles a row of the won-tile list holds for that many tiles.
  static int winCardsPerRow(int count);

 private:
  Rows rows_;
};

}  // namespace mj
