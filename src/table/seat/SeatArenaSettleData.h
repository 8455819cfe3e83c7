#pragma once
#include <memory>

#include "table/seat/SeatRoomSettleData.h"

namespace mj {

// The server's settlement of an arena table.
class SeatArenaSettleData : public SeatRoomSettleData {
 public:
  static std::shared_ptr<SeatArenaSettleData> create(const pf::Table& table) {
    return createRecord<SeatArenaSettleData>(table);
  }
};

using SeatArenaSettleDataPtr = std::shared_ptr<SeatArenaSettleData>;

}  // namespace mj
