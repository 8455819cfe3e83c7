#pragma once
#include <memory>

#include "app/models/seat/SeatSettleMessageData.h"

namespace mj {

// The server's settlement of an arena table, with the room's status after the round.
class SeatArenaSettleData : public SeatSettleMessageData {
 public:
  static std::shared_ptr<SeatArenaSettleData> create(const pf::Table& table);

  int getRoomstatus() const { return roomstatus_; }

 private:
  int roomstatus_ = 0;
};

using SeatArenaSettleDataPtr = std::shared_ptr<SeatArenaSettleData>;

}  // namespace mj
