#pragma once
#include <memory>

#include "table/seat/SeatRoomSettleData.h"

namespace mj {

// The server's settlement of a private-room round.
class SeatPrivateSettleData : public SeatRoomSettleData {
 public:
  static std::shared_ptr<SeatPrivateSettleData> create(const pf::Table& table) {
    return createRecord<SeatPrivateSettleData>(table);
  }
};

using SeatPrivateSettleDataPtr = std::shared_ptr<SeatPrivateSettleData>;

}  // namespace mj
