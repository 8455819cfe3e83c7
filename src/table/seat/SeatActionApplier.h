#pragma once
#include <functional>
#include <memory>
#include <string>

#include "table/seat/SeatActionData.h"
#include "rules/mahjongLogic/MjStepTask.h"

namespace mj {

class SeatActionStepper;
class SeatData;

// Applies the actions of one round: it resolves the claim window the last action opened, runs
// an action's step body (the round's coroutineAction, which a family may replace) on the
// scheduler or at once, and gives the steps of the base body that the families reuse.
class SeatActionApplier {
 public:
  using Done = std::function<void(bool applied)>;

  explicit SeatActionApplier(SeatData& round);
  ~SeatActionApplier();
  SeatActionApplier(const SeatActionApplier&) = delete;
  SeatActionApplier& operator=(const SeatActionApplier&) = delete;

  // Hands the numbered request to its seat; the failed request back to its seat.
  void willRequestAction(const SeatActionDataPtr& action, int number);
  void requestActionFailed(const SeatActionDataPtr& action);
  // The action that wins the claim window opened by the last action, or none while undecided.
  SeatActionDataPtr competeAction(const SeatActionDataPtr& answer);

  // Starts applying the action in steps; false while another application runs.
  bool action(const SeatActionDataPtr& action, Done onDone);
  bool getIsActing() const { return stepper_ != nullptr; }
  // Applies the action at once; a running application is dropped without its completion.
  bool immediateActionData(const SeatActionDataPtr& action);

  // The base step body and its steps.
  std::shared_ptr<MjStepTask> coroutineAction(const SeatActionDataPtr& action);
  bool handActionToAllSeats(const SeatActionDataPtr& action);
  // The applied action becomes the last one; a drawn tile leaves the wall.
  void takeAsLastAction(const SeatActionDataPtr& action);
  bool commitAction(const SeatActionDataPtr& action);
  void finishAction(const SeatActionDataPtr& action);
  void reportStepError(const std::string& what);

 private:
  SeatData& round_;
  std::unique_ptr<SeatActionStepper> stepper_;
};

}  // namespace mj
