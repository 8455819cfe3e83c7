/*
 * Settles a claim window in three passes: passes and named rivals shrink it, a remaining seat
 * without an answer stops the decision, and the highest action number among the rest wins. No
 * state is kept between calls, so each call needs the full list of answers.
 */
#include "table/seat/SeatClaimResolver.h"

#include <algorithm>

#include "rules/mahjongLogic/MjAction.h"

namespace mj {

namespace {

bool contains(const std::vector<int>& uids, int uid) { return std::find(uids.begin(), uids.end(), uid) != uids.end(); }

const SeatClaimResolver::Seat* findSeat(const std::vector<SeatClaimResolver::Seat>& seats, int uid,
                                        std::size_t& index) {
  for (std::size_t i = 0; i < seats.size(); ++i) {
    if (seats[i].uid == uid) {
      index = i;
      return &seats[i];
    }
  }
  return nullptr;
}

}  // namespace

void SeatClaimResolver::narrow(std::vector<int>& window, const Seat& seat) {
  // Walking from the back keeps the indexes still to be visited valid while entries are erased.
  for (std::size_t i = window.size(); i-- > 0;) {
    const int uid = window[i];
    if (uid != seat.uid && !contains(seat.competeUids, uid)) window.erase(window.begin() + static_cast<long>(i));
  }
}

SeatClaimResolver::Result SeatClaimResolver::resolve(const std::vector<int>& nextUids, const std::vector<Seat>& seats) {
  std::vector<int> window = nextUids;
  for (const Seat& seat : seats) {
    if (!seat.hasAnswer || !contains(window, seat.uid)) continue;
    if (seat.action == MjAction::kPass) {
      window.erase(std::find(window.begin(), window.end(), seat.uid));
    } else {
      narrow(window, seat);
    }
    // One seat left has no rival, so further answers cannot change the window.
    if (window.size() <= 1) break;
  }

  Result result;
  if (window.empty()) {
    result.outcome = Outcome::kAllPassed;
    return result;
  }
  for (int uid : window) {
    std::size_t index = 0;
    const Seat* seat = findSeat(seats, uid, index);
    if (!seat || !seat->hasAnswer) {
      result.waitingUid = uid;
      return result;
    }
  }

  int best = -1;
  for (int uid : window) {
    std::size_t index = 0;
    const Seat* seat = findSeat(seats, uid, index);
    // The seat cannot be null here, as the loop above returned for an unknown uid. Answers 3, 5, 5
    // in window order: the first 5 clears the 3 and the second joins it.
    if (seat->action == MjAction::kPass || seat->action < best) continue;
    if (seat->action > best) {
      best = seat->action;
      result.winners.clear();
    }
    result.winners.push_back(index);
  }
  result.outcome = result.winners.empty() ? Outcome::kAllPassed : Outcome::kDecided;
  return result;
}

}  // namespace mj
