#pragma once
#include <memory>
#include <string>
#include <vector>

#include "table/seat/SeatLocalSettlePlayerData.h"
#include "table/seat/mjSiChuan/SiChuanRealTimeSettlePlayerData.h"

namespace mj {

// A Sichuan settle row: the sum of the seat's running-settlement rows, those rows themselves in
// record order, and the seat's end label ("认输", "大叫", "花猪", "叫牌" or "").
class SiChuanSeatLocalSettlePlayerData : public SeatLocalSettlePlayerData {
 public:
  // A watched table's row {uid, player, settleInfo, playerRealTimeSettle, fromNameArr}; none
  // without player or settleInfo.
  static std::shared_ptr<SiChuanSeatLocalSettlePlayerData> createWithTable(const pf::Table& table);

  const std::string& getSeatEndStatus() const { return seatEndStatus_; }
  void setSeatEndStatus(std::string status) { seatEndStatus_ = std::move(status); }
  const std::vector<SiChuanRealTimeSettlePlayerDataPtr>& getRealTimeSettleArr() const { return realTimeSettleArr_; }
  void setRealTimeSettleArr(std::vector<SiChuanRealTimeSettlePlayerDataPtr> rows) { realTimeSettleArr_ = std::move(rows); }

  // The pattern ids of every receiving row, row after row.
  std::vector<int> getPoints() const override;

 protected:
  void build(const pf::Table& table) override;

 private:
  std::string seatEndStatus_;
  std::vector<SiChuanRealTimeSettlePlayerDataPtr> realTimeSettleArr_;
};

using SiChuanSeatLocalSettlePlayerDataPtr = std::shared_ptr<SiChuanSeatLocalSettlePlayerData>;

}  // namespace mj
