#pragma once
#include <memory>

#include "app/models/seat/SeatSettleMessageData.h"

namespace mj {

// The server's settlement of a private-room round, with the room's status after the round.
class SeatPrivateSettleData : public SeatSettleMessageData {
 public:
  static std::shared_ptr<SeatPrivateSettleData> create(const pf::Table& table);

  int getRoomstatus() const { return roomstatus_; }

 private:
  int roomstatus_ = 0;
};

using SeatPrivateSettleDataPtr = std::shared_ptr<SeatPrivateSettleData>;

}  // namespace mj
