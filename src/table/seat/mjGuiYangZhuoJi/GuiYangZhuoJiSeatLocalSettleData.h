#pragma once
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "table/seat/SeatActionData.h"
#include "table/seat/SeatLocalSettleData.h"
#include "table/seat/SeatWinData.h"
#include "table/seat/mjGuiYangZhuoJi/GuiYangZhuoJiLocalSettlePlayerShowData.h"

namespace mj {

class SeatData;
class GuiYangZhuoJiSeatData;

// The settlement record of a Guiyang round: one row per payment between two seats (the win, the
// drawn-hand payment, every chicken and every kong), each seat's point total and, when the round
// is settled on the client, each seat's gold change.
class GuiYangZhuoJiSeatLocalSettleData : public SeatLocalSettleData {
 public:
  using PointMap = std::map<int, long long>;
  using RowMap = std::map<int, std::vector<GuiYangZhuoJiLocalSettlePlayerShowDataPtr>>;

  using SeatLocalSettleData::SeatLocalSettleData;

  // None without a round, a room record, or a winning tile of a win; a round that did not end
  // on a win goes to createFlowWithSeatData.
  static std::shared_ptr<GuiYangZhuoJiSeatLocalSettleData> createWithSeatData(const GuiYangZhuoJiSeatData* round);
  static std::shared_ptr<GuiYangZhuoJiSeatLocalSettleData> createFlowWithSeatData(
      const GuiYangZhuoJiSeatData* round);

  // Every row of the round: the point total and the merged rows of each seat by uid. Without a
  // win action the drawn-hand payment is made instead of the win's.
  static std::pair<PointMap, RowMap> getWinPointMap(const GuiYangZhuoJiSeatData& round,
                                                    const SeatActionData* winAction);
  static std::map<int, SeatWinDataPtr> getWinDataDict(const SeatActionData& winAction);
  // A ready seat's best win; 0 for the others.
  static PointMap getFlowWinPointArr(const GuiYangZhuoJiSeatData& round);
  // The seats that are not ready, in seat order.
  static std::vector<int> getNoJiaoZuiUidArr(const GuiYangZhuoJiSeatData& round);

 private:
  static std::shared_ptr<GuiYangZhuoJiSeatLocalSettleData> build(const GuiYangZhuoJiSeatData& round,
                                                                 const SeatActionData* winAction);
};

}  // namespace mj
