#pragma once
#include <memory>
#include <vector>

#include "table/seat/SeatLocalSettlePlayerData.h"
#include "table/seat/mjGuiYangZhuoJi/GuiYangZhuoJiLocalSettlePlayerShowData.h"

namespace mj {

// One seat's record of a Guiyang settlement: the merged payment rows and the point total; the
// patterns of the base record are the rows' patterns in order.
class GuiYangZhuoJiSeatLocalSettlePlayerData : public SeatLocalSettlePlayerData {
 public:
  using RowArr = std::vector<GuiYangZhuoJiLocalSettlePlayerShowDataPtr>;

  const RowArr& getSettleRowArr() const { return settleRowArr_; }
  void setSettleRowArr(RowArr rows);

  // Each row's pattern id repeated num times, positive when received, negative when paid.
  std::vector<int> getPoints() const override;

 private:
  RowArr settleRowArr_;
};

using GuiYangZhuoJiSeatLocalSettlePlayerDataPtr = std::shared_ptr<GuiYangZhuoJiSeatLocalSettlePlayerData>;

}  // namespace mj
