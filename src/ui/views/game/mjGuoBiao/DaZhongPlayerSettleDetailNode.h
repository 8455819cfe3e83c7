#pragma once
#include <memory>
#include <string>

#include "ui/views/game/settle/PlayerSettleDetailNodeBase.h"

namespace mj {

// The national-standard detail: a two-column grid of the patterns with their points, and the
// totals: the no-win image for a row without patterns, the single large total when nothing
// multiplied the points, else the large sum beside the points with their doubling and task lines.
class DaZhongPlayerSettleDetailNode : public PlayerSettleDetailNodeBase {
 public:
  static constexpr float kHejiWidth = 275, kHejiHeight = 140;

  int getCellColumn() const override { return 2; }
  float getCellHeight() const override { return 34; }
  pf::Color3B getPointLabelColor() const override { return {64, 37, 19}; }
  pf::NodePtr newPointCell(const std::shared_ptr<PointDataBase>& point, float width, float height) override;
  pf::NodePtr newSettleTotalNode(const SeatLocalSettlePlayerDataPtr& row, const pf::Size& size) override;

  pf::NodePtr newNoWinDataNode();
  // The single total line; a variant may write its digits its own way.
  virtual pf::NodePtr newAllPointNode(long long point);
  pf::NodePtr newSumTimesNode(long long sum);
  pf::NodePtr newHejiNode(long long point, int doubleCount, long long doubleTimes, int taskTimes, float width,
                          float height);
  pf::NodePtr newSmallAllPointNode(long long point);
  pf::NodePtr newDoubleCountNode(int count);
  pf::NodePtr newDoubleTimesNode(long long times);
  pf::NodePtr newTaskTitleNode();
  pf::NodePtr newTaskTimesNode(int times);

  // Markup of a number in the yellow digit images at that scale; loads their atlas first.
  static std::string yellowDigits(long long number, double scale);

 protected:
  // The no-win image in the middle of the total area.
  pf::NodePtr newNoWinTotalArea(const pf::Size& size);
  // The totals of a row that won: the single total when nothing multiplied the points, else the
  // large sum beside the row's points box.
  pf::NodePtr newWinTotalArea(const SeatLocalSettlePlayerData& row, const pf::Size& size);
  // The points box beside the sum: the points with their doubling and task lines.
  virtual pf::NodePtr newRowHejiNode(const SeatLocalSettlePlayerData& row);
};

}  // namespace mj
