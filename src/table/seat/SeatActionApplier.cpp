/*
 * Decides which answer to an action stands and applies actions to the round. competeAction()
 * stores each accepted answer on its seat and gives an action only once SeatClaimResolver finds a
 * winner. action() and immediateActionData() both run the body from the round's coroutineAction(),
 * the first in steps with stepper_ marking it as running, the second at once. In the base body the
 * seats get the action before the round records it, so they can compare it with the previous one;
 * a win then goes to settlement and other kinds on to didAction() seat by seat.
 */
#include "table/seat/SeatActionApplier.h"

#include <algorithm>

#include "table/seat/SeatActionCoroutine.h"
#include "table/seat/SeatActionStepper.h"
#include "table/seat/SeatClaimResolver.h"
#include "table/seat/SeatData.h"
#include "services/models/st/STManager.h"
#include "services/utils/Log.h"
#include "services/utils/MsgManager.h"
#include "platform/engine/Director.h"

namespace mj {

SeatActionApplier::SeatActionApplier(SeatData& round) : round_(round) {}

SeatActionApplier::~SeatActionApplier() = default;

// ---- requests and claims ----

void SeatActionApplier::willRequestAction(const SeatActionDataPtr& action, int number) {
  auto cards = action ? round_.getPlayerCardsDataWithUid(action->getUid()) : nullptr;
  if (!cards) {
    printInfo("SeatData:willRequestAction without an action or a seat");
    return;
  }
  cards->willAction(action.get(), number);
}

void SeatActionApplier::requestActionFailed(const SeatActionDataPtr& action) {
  auto cards = action ? round_.getPlayerCardsDataWithUid(action->getUid()) : nullptr;
  if (!cards) {
    printInfo("SeatData:requestActionFailed without an action or a seat");
    return;
  }
  cards->actionFailed(action.get());
}

SeatActionDataPtr SeatActionApplier::competeAction(const SeatActionDataPtr& answer) {
  const SeatActionDataPtr& last = round_.getLastActionData();
  if (!last) {
    printInfo("SeatData:competeAction without a last action");
    return nullptr;
  }
  if (!answer) {
    printInfo("SeatData:competeAction without an answer");
    return nullptr;
  }
  const int uid = answer->getUid();
  const std::vector<int> nextUids = last->getNextUids();
  if (std::find(nextUids.begin(), nextUids.end(), uid) == nextUids.end()) {
    printInfo("SeatData:competeAction uid %d is not asked to answer", uid);
    return nullptr;
  }
  const auto& seatsCards = round_.getPlayerCardsDataArr();
  auto answering = round_.getPlayerCardsDataWithUid(uid);
  if (seatsCards.empty() || !answering) {
    printInfo("SeatData:competeAction uid %d has no seat at the table", uid);
    return nullptr;
  }
  // Stored before resolving and left there, so an undecided window keeps this answer and the next
  // call weighs it with the later ones.
  answering->setTmpChangeActionData(answer);

  std::vector<SeatClaimResolver::Seat> seats;
  // One entry per seat in table order, answered or not, because the winners come back as indexes
  // into seatsCards.
  for (const auto& cards : seatsCards) {
    SeatClaimResolver::Seat seat;
    seat.uid = cards->getUid();
    if (const SeatActionDataPtr& pending = cards->getTmpChangeActionData()) {
      seat.hasAnswer = true;
      seat.action = pending->getAction();
      seat.competeUids = pending->getCompeteUids().value_or(std::vector<int>{});
    }
    seats.push_back(std::move(seat));
  }
  const SeatClaimResolver::Result result = SeatClaimResolver::resolve(nextUids, seats);
  if (result.outcome == SeatClaimResolver::Outcome::kAllPassed) {
    printInfo("SeatData:competeAction every seat passed");
    return nullptr;
  }
  if (result.outcome == SeatClaimResolver::Outcome::kUndecided) {
    printInfo("SeatData:competeAction waiting for uid %d", result.waitingUid);
    return nullptr;
  }

  std::vector<SeatActionDataPtr> standing;
  for (std::size_t index : result.winners) standing.push_back(seatsCards[index]->getTmpChangeActionData());
  // The winner is the seat's own stored answer, not a copy, so the edits below show there too. A
  // claim other than a win returns just the first standing entry.
  SeatActionDataPtr winner = standing.front();
  winner->setCompeteUids(std::nullopt);
  if (!winner->isWinAction()) return winner;

  // Every standing win goes into one action without a uid; its winners are its win records.
  std::vector<pf::Table> huList;
  std::vector<SeatWinDataPtr> winDataArr;
  // With wins from uids 11 and 12 the two hu tables and two win records are gathered here, before
  // the first answer's own hu and record are cleared.
  for (const SeatActionDataPtr& win : standing) {
    if (win->getHu()) huList.push_back(*win->getHu());
    if (win->getWinData()) winDataArr.push_back(win->getWinData());
  }
  winner->setHuList(std::move(huList));
  winner->setWinDataArr(std::move(winDataArr));
  winner->setHu(std::nullopt);
  winner->setWinData(nullptr);
  // After this hasUid() is false and getUid() reads 0, so the winners have to be taken from the
  // win records.
  winner->setUid(std::nullopt);
  return winner;
}

// ---- running an application ----

bool SeatActionApplier::action(const SeatActionDataPtr& actionData, Done onDone) {
  if (stepper_) {
    printInfo("SeatData:action while another action is being applied");
    return false;
  }
  stepper_ = std::make_unique<SeatActionStepper>(
      pf::Director::getInstance().getScheduler(), round_.coroutineAction(actionData),
      [this, onDone = std::move(onDone)](bool applied) {
        // The handle goes before the completion, which may start the next action at once.
        std::unique_ptr<SeatActionStepper> finished = std::move(stepper_);
        // The local finished keeps the stepper alive until onDone returns, while stepper_ is
        // already null so that a nested action() is accepted.
        if (onDone) onDone(applied);
        (void)finished;
      },
      [this](const std::string& what) { reportStepError(what); });
  return true;
}

bool SeatActionApplier::immediateActionData(const SeatActionDataPtr& actionData) {
  stepper_.reset();  // a running application is dropped without its completion
  return SeatActionStepper::runToEnd(*round_.coroutineAction(actionData));
}

void SeatActionApplier::reportStepError(const std::string& what) {
  const std::string text = "SeatData " + what;
  sendMsg("on.debug", pf::Table{{"msg", text}});
  if (STManager* statistics = gVKSTMgr()) statistics->stLEClientError(text);
}

// ---- the base step body ----

std::shared_ptr<MjStepTask> SeatActionApplier::coroutineAction(const SeatActionDataPtr& actionData) {
  // The steps hold actionData by shared pointer, so it lives as long as the body, but the applier
  // only by plain pointer, so the applier must outlive the body.
  SeatActionCoroutine::Steps steps;
  steps.handToAllSeats = [this, actionData] { return handActionToAllSeats(actionData); };
  steps.commit = [this, actionData] { return commitAction(actionData); };
  steps.seatCount = round_.getPlayerCardsDataArr().size();
  steps.handToSeat = [this, actionData](std::size_t i) {
    const auto& seats = round_.getPlayerCardsDataArr();
    if (i < seats.size()) seats[i]->didAction(actionData.get(), false);
  };
  steps.finish = [this, actionData] { finishAction(actionData); };
  return std::make_shared<SeatActionCoroutine>(std::move(steps));
}

bool SeatActionApplier::handActionToAllSeats(const SeatActionDataPtr& actionData) {
  bool accepted = true;
  for (const auto& cards : round_.getPlayerCardsDataArr()) {
    // A refusal does not end the loop: the remaining seats still get the action, and the result
    // turns false.
    if (!cards->action(actionData.get(), round_.getLastActionData().get())) accepted = false;
  }
  return accepted;
}

void SeatActionApplier::takeAsLastAction(const SeatActionDataPtr& actionData) {
  if (actionData->isDrawAction()) {
    // A draw with no tile leaves the wall alone; finishAction() later ends the round for it.
    if (CardDataPtr card = actionData->getFirstCard()) round_.wall_.removeRemainCard(card->getId());
  }
  // Moved down before the new one is set: when a draw follows a discard, the discard ends up in
  // exLastActionData_ and the draw becomes the last action.
  round_.exLastActionData_ = round_.lastActionData_;
  round_.setLastActionData(actionData);
}

bool SeatActionApplier::commitAction(const SeatActionDataPtr& actionData) {
  // Recorded first, so the settlement below runs with the win already as the last action.
  takeAsLastAction(actionData);
  if (actionData->isWinAction()) {
    round_.guoBiaoSettle(actionData);
    return true;
  }
  return false;
}

void SeatActionApplier::finishAction(const SeatActionDataPtr& actionData) {
  if (actionData->isDrawAction() && !actionData->getFirstCard()) round_.didFlow();
}

}  // namespace mj
