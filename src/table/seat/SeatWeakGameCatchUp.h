#pragma once
#include <memory>

#include "rules/mahjongLogic/MjStepTask.h"

namespace mj {

class SeatData;
class SeatManager;

// The replay of the time a weak game was out of sight: the robots and the own seat's auto-play take
// the turns that would have been taken, one per firing, until the time that passed is spent or the
// round is over. An own turn with a real choice costs the whole action time and puts the own seat
// on auto-play, as a timeout would; every other step costs one second.
class SeatWeakGameCatchUp : public MjStepTask {
 public:
  // Seconds the void-suit phase would still have taken when it had to be finished first.
  static constexpr long long kLackAllowance = 5;

  // Finishes a void-suit phase and takes the budget: the time since the round's last action.
  SeatWeakGameCatchUp(SeatManager& driver, std::shared_ptr<SeatData> round, long long now);

  const std::shared_ptr<SeatData>& getSeatData() const { return round_; }
  long long getBudget() const { return budget_; }

  // One firing; finished once the replay is done.
  Result step() override;
  // Hands the own seat back (unless the replay put it on auto-play) and lets the current turn's
  // countdown start as far back as the budget left over.
  void finish(long long now);

 private:
  void finishLack();
  bool ownMustChoose() const;

  SeatManager& driver_;
  std::shared_ptr<SeatData> round_;
  int own_ = 0;
  long long budget_ = 0;
  bool ownHost_ = false;
};

}  // namespace mj
