/*
 * Spends the time a weak game was away as a budget of seconds. The constructor settles the
 * void-suit phase and works out the budget, step() is then called until it reports finished, and
 * finish() turns what is left into the start of the current countdown.
 */
#include "table/seat/SeatWeakGameCatchUp.h"

#include <algorithm>

#include "services/configs/IdConfig.h"
#include "table/seat/SeatData.h"
#include "table/seat/SeatManager.h"
#include "table/ai/AiManager.h"
#include "table/ai/AiSeatHand.h"

namespace mj {

SeatWeakGameCatchUp::SeatWeakGameCatchUp(SeatManager& driver, std::shared_ptr<SeatData> round, long long now)
    : driver_(driver), round_(std::move(round)), own_(round_->getSelfUid()) {
  long long allowance = 0;
  if (round_->getStatus() == kSeatLack) {
    finishLack();
    allowance = kLackAllowance;
  }
  // Remembers auto-play from before the replay, so that finish() does not cancel it.
  if (const auto hand = round_->getPlayerCardsDataWithUid(own_)) ownHost_ = hand->getHost();
  // Without a last action the round's start time, which the game id is in seconds.
  const long long since = round_->getLastTime().value_or(round_->getGameId());
  // With 40 seconds gone and the allowance of 5, 35 remain; a negative result becomes 0.
  budget_ = std::max(0LL, now - since - allowance);
}

void SeatWeakGameCatchUp::finishLack() {
  for (const auto& hand : round_->getPlayerCardsDataArr()) {
    // A suit of 0 or none means the seat has not chosen yet.
    if (hand->getLack().value_or(0) != 0) continue;
    if (const auto suit = hand->getBestLackCardType()) round_->lack(hand->getUid(), *suit);
  }
  if (round_->getStatus() == kSeatLack) round_->setStatus(kSeatPlaying);
}

// The own seat is asked and would not answer by itself: it has a real choice and is not on auto-play.
bool SeatWeakGameCatchUp::ownMustChoose() const {
  const auto hand = round_->getPlayerCardsDataWithUid(own_);
  return hand && round_->getIsInNextUids(own_) && !AiSeatHand(hand).ai_isImmediateAction();
}

MjStepTask::Result SeatWeakGameCatchUp::step() {
  // An action still running costs nothing; the next firing tries again.
  if (driver_.getIsActioning()) return Result::kYield;
  const bool playing = round_->getStatus() == kSeatPlaying;
  const long long tick = round_->getTickTime();
  if (playing && ownMustChoose()) {
    // With 10 seconds left and an action time of 15 the replay ends here, and finish() leaves the
    // player 5 seconds.
    if (budget_ <= tick) return Result::kFinished;
    budget_ -= tick;
    ownHost_ = true;
    driver_.requestHost(own_);
  } else if (playing && budget_ > 0) {
    budget_ -= 1;
  } else {
    return Result::kFinished;
  }
  AiManager& robots = AiManager::getInstance();
  // Until all losses are confirmed, the firing goes to confirming them instead of to a turn.
  if (round_->getIsAllConfirmLose()) {
    robots.immediateAction();
  } else {
    robots.immediateConfirmLose();
  }
  return Result::kYield;
}

void SeatWeakGameCatchUp::finish(long long now) {
  if (round_->getStatus() != kSeatPlaying) return;
  if (!ownHost_ && round_->getIsHostWithUid(own_)) driver_.requestNohost(own_);
  round_->setLastTime(now - budget_);
}

}  // namespace mj
