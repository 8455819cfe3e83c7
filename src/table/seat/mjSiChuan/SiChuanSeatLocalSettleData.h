#pragma once
#include <memory>

#include "table/seat/SeatLocalSettleData.h"

namespace mj {

class SiChuanSeatData;

// The end-of-round result of a Sichuan round: the sum of its running-settlement records, one row
// per seat in direction order.
class SiChuanSeatLocalSettleData : public SeatLocalSettleData {
 public:
  using SeatLocalSettleData::SeatLocalSettleData;

  // None (with a log line) without a round.
  static std::shared_ptr<SiChuanSeatLocalSettleData> createWithSeatData(const SiChuanSeatData* round);
};

}  // namespace mj
