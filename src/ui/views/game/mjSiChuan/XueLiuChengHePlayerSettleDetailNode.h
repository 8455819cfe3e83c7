#pragma once
#include <vector>

#include "table/seat/mjSiChuan/SiChuanSeatLocalSettlePlayerData.h"
#include "ui/views/game/settle/PlayerSettleDetailNodeBase.h"

namespace mj {

// The blood-flowing detail: one strip per running-settlement line, the newest on top, and as total
// the number of wins beside the won tiles (the no-win picture when the seat won nothing).
class XueLiuChengHePlayerSettleDetailNode : public PlayerSettleDetailNodeBase {
 public:
  using LineArr = std::vector<SiChuanRealTimeSettlePlayerDataPtr>;
  static constexpr float kStripHeight = 30, kLabelSize = 20;
  static constexpr float kTileScale = 0.7f, kRowGap = 5;

  void initLayout(const Params& params) override;

  const LineArr& getLines() const { return lines_; }
  int getPointLineCount() const override { return static_cast<int>(lines_.size()); }
  int getCellColumn() const override { return 1; }
  float getCellHeight() const override { return 34; }
  pf::Color3B getPointLabelColor() const override { return {64, 37, 19}; }
  pf::NodePtr gridCellAtIndex(GridViewLayer& grid, int index) override;
  pf::NodePtr newPointView(const PointDataArr& points, float width, float height) override;
  pf::NodePtr newSettleTotalNode(const SeatLocalSettlePlayerDataPtr& row, const pf::Size& size) override;

  using PlayerSettleDetailNodeBase::newPointCell;
  virtual pf::NodePtr newPointCell(const SiChuanRealTimeSettlePlayerData& line, float width, float height);
  pf::NodePtr newNoWinDataNode();
  // "共胡了 N 次" in pictures and yellow digits.
  virtual pf::NodePtr newWinCountNode(long long count);
  // The won tiles at their scale, fitted into the width.
  pf::NodePtr newWinCardNode(const CardDataArr& tiles, float width);
  // The won tiles standing in rows: up to 8 in one, 9 to 14 in rows of 7, more in rows of 8.
  pf::NodePtr newWinCardListNode(const CardDataArr& tiles);

  // How many won tiles go in one row.
  static int tilesPerRow(int tiles);

 protected:
  // A rich label fitted into the width.
  static void fitWidth(pf::Node& node, float width);

 private:
  LineArr lines_;
};

}  // namespace mj
