#pragma once
#include "table/ai/AiSeatDriver.h"

namespace mj {

class SeatManager;

// The robot scheduler's view of the seat driver: its requests go to the seat driver exactly as a
// touch on the table screen would send them.
class SeatManagerAiDriver : public AiSeatDriver {
 public:
  explicit SeatManagerAiDriver(SeatManager& manager) : manager_(manager) {}

  std::shared_ptr<SeatData> getSeatData() override;
  bool hasTmpActionData() override;
  void requestAction(const SeatActionDataPtr& action, int number) override;
  void requestLack(int uid, int suitType) override;
  void requestConfirmLose(int uid, bool giveUp, long long gold) override;
  void requestHost(int uid) override;
  bool immediateAction(const SeatActionDataPtr& action) override;

 private:
  SeatManager& manager_;
};

}  // namespace mj
