#pragma once
#include <deque>
#include <memory>

#include "app/models/seat/ai/AiSeatDriver.h"
#include "platform/base/Table.h"

namespace mj {

class SeatData;

// A seat driver for a round run wholly on this client with no screen: it numbers each request,
// lets the round resolve the claim window, applies the winner on the scheduler's clock and
// announces it on the bus as the seat driver does ("onPublishLastAction", "onPublishHost",
// "didSeatEnd"). It stands in for the full seat driver where only the robots' part of a round is
// needed: the benchmark and the headless round tests.
class AiLocalSeatDriver : public AiSeatDriver {
 public:
  explicit AiLocalSeatDriver(std::shared_ptr<SeatData> round);

  // The seat table of a freshly dealt single-play national-standard popular round: the own seat
  // and three robots, the wall shuffled by the program-wide random source.
  static pf::Table createSingleSeatTable(bool ownOnAutoPlay);

  std::shared_ptr<SeatData> getSeatData() override { return round_; }
  bool hasTmpActionData() override { return !queue_.empty(); }
  void requestAction(const SeatActionDataPtr& action, int number) override;
  void requestLack(int uid, int suitType) override;
  void requestConfirmLose(int uid, bool giveUp, long long gold) override;
  void requestHost(int uid) override;
  bool immediateAction(const SeatActionDataPtr& action) override;

  int getRefusedCount() const { return refused_; }
  int getAppliedCount() const { return applied_; }

 private:
  int lastNumber() const;
  void applyNext();

  std::shared_ptr<SeatData> round_;
  std::deque<SeatActionDataPtr> queue_;
  int refused_ = 0;
  int applied_ = 0;
};

}  // namespace mj
