#pragma once
#include <memory>

#include "table/seat/SeatActionData.h"

namespace mj {

class SeatData;

// What the robot scheduler needs of the seat driver: the current round, whether received actions
// still wait to be applied, and the requests a touch on the table screen would make. The seat
// driver answers them; tests and tools may drive a round through their own implementation.
class AiSeatDriver {
 public:
  virtual ~AiSeatDriver() = default;
  virtual std::shared_ptr<SeatData> getSeatData() = 0;
  // Received actions not yet applied.
  virtual bool hasTmpActionData() = 0;
  virtual void requestAction(const SeatActionDataPtr& action, int number) = 0;
  virtual void requestLack(int uid, int suitType) = 0;
  virtual void requestConfirmLose(int uid, bool giveUp, long long gold) = 0;
  virtual void requestHost(int uid) = 0;
  // Applies the action at once (weak-game catch-up); false when refused.
  virtual bool immediateAction(const SeatActionDataPtr& action) = 0;
};

}  // namespace mj
