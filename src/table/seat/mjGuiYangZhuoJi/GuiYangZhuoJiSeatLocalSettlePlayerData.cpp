/*
 * Stores one seat's merged rows and derives the base record's patterns from them, so both lists
 * stay in step as long as rows are set through setSettleRowArr.
 */
#include "table/seat/mjGuiYangZhuoJi/GuiYangZhuoJiSeatLocalSettlePlayerData.h"

namespace mj {

void GuiYangZhuoJiSeatLocalSettlePlayerData::setSettleRowArr(RowArr rows) {
  settleRowArr_ = std::move(rows);
  PointDataArr points;
  for (const auto& row : settleRowArr_) points.push_back(row->getPointData());
  setPointDataArr(std::move(points));
}

std::vector<int> GuiYangZhuoJiSeatLocalSettlePlayerData::getPoints() const {
  std::vector<int> ids;
  for (const auto& row : settleRowArr_) {
    const int id = row->getPointData()->getId();
    // A paid row with id 7 and num 2 adds -7, -7.
    ids.insert(ids.end(), static_cast<std::size_t>(row->getNum()), row->getStatus() ? id : -id);
  }
  return ids;
}

}  // namespace mj
