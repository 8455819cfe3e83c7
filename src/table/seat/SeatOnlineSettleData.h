#pragma once
#include <memory>

#include "table/seat/SeatSettleMessageData.h"

namespace mj {

// The server's settlement of an online gold table; it also confirms the settlement that the client
// sent for a locally run online table. A game id of 0 matches any round.
class SeatOnlineSettleData : public SeatSettleMessageData {
 public:
  static std::shared_ptr<SeatOnlineSettleData> create(const pf::Table& table);

  long long getGameId() const { return gameId_; }
  int getRoomId() const { return roomId_; }

 private:
  long long gameId_ = 0;
  int roomId_ = 0;
};

using SeatOnlineSettleDataPtr = std::shared_ptr<SeatOnlineSettleData>;

}  // namespace mj
