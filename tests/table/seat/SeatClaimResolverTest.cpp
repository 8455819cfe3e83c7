/*
 * Feeds claim windows to SeatClaimResolver::resolve, which takes the uids of the window and the
 * answers so far, and reports whether the window is decided, still open or passed by all. An
 * answer can name rival uids it competes with, and it has to wait while one of them is silent.
 * Once nothing is awaited the higher-ranking claim wins. The resolver is called statically, with
 * its whole input in the arguments, so the rows do not depend on each other.
 */
#include "table/seat/SeatClaimResolver.h"

#include <gtest/gtest.h>

#include "rules/mahjongLogic/MjAction.h"

namespace mj {
namespace {

using Outcome = SeatClaimResolver::Outcome;
using Seat = SeatClaimResolver::Seat;

// An empty compete list means the answer waits for nobody, so a lone win can close the window
// while others are silent.
Seat answer(int uid, int action, std::vector<int> compete = {}) { return Seat{uid, true, action, std::move(compete)}; }
Seat silent(int uid) { return Seat{uid, false, 0, {}}; }

// Seats 1..4 in seat order; seat 1 discarded, so the window is 2 (draw), 3 and 4.
TEST(SeatClaimResolver, WindowClosesByPriority) {
  struct Case {
    const char* name;
    std::vector<int> nextUids;
    std::vector<Seat> seats;
    Outcome outcome;
    // These are indices into seats, not uids, given in window order: window {3, 2} with two equal
    // pengs yields {2, 1}, and the front entry is the winner.
    std::vector<std::size_t> winners;
    // It is the uid that holds the window open, or 0 when none does.
    int waitingUid;
  };
  const Case cases[] = {
      {"a draw naming a pung rival waits for it",
       {2, 3},
       {silent(1), answer(2, MjAction::kDraw, {3}), silent(3), silent(4)},
       Outcome::kUndecided, {}, 3},
      {"the rival passes: the draw goes on",
       {2, 3},
       {silent(1), answer(2, MjAction::kDraw, {3}), answer(3, MjAction::kPass), silent(4)},
       Outcome::kDecided, {1}, 0},
      {"the rival pungs: the pung outranks the draw",
       {2, 3},
       {silent(1), answer(2, MjAction::kDraw, {3}), answer(3, MjAction::kPeng, {}), silent(4)},
       Outcome::kDecided, {2}, 0},
      {"a lone win wins before the others answer",
       {2, 3, 4},
       {silent(1), silent(2), answer(3, MjAction::kChowWin), silent(4)},
       Outcome::kDecided, {2}, 0},
      {"two wins naming each other stand together",
       {2, 3, 4},
       {silent(1), silent(2), answer(3, MjAction::kChowWin, {4}), answer(4, MjAction::kChowWin, {3})},
       Outcome::kDecided, {2, 3}, 0},
      {"a win naming a rival waits for it",
       {2, 3, 4},
       {silent(1), silent(2), answer(3, MjAction::kChowWin, {4}), silent(4)},
       Outcome::kUndecided, {}, 4},
      {"doubling outranks robbing the kong",
       {2, 3},
       {silent(1), answer(2, MjAction::kQiangGangWin, {3}), answer(3, MjAction::kDouble, {2}), silent(4)},
       Outcome::kDecided, {2}, 0},
      {"everyone passes: nothing is chosen",
       {2, 3},
       {silent(1), answer(2, MjAction::kPass), answer(3, MjAction::kPass), silent(4)},
       Outcome::kAllPassed, {}, 0},
      {"equal non-win claims: the earlier seat of the window wins",
       {3, 2},
       {silent(1), answer(2, MjAction::kPeng, {3}), answer(3, MjAction::kPeng, {2}), silent(4)},
       Outcome::kDecided, {2, 1}, 0},
      {"an answer outside the window is not counted",
       {2},
       {silent(1), silent(2), answer(3, MjAction::kChowWin), silent(4)},
       Outcome::kUndecided, {}, 2},
  };
  for (const Case& c : cases) {
    const SeatClaimResolver::Result r = SeatClaimResolver::resolve(c.nextUids, c.seats);
    EXPECT_EQ(r.outcome, c.outcome) << c.name;
    EXPECT_EQ(r.winners, c.winners) << c.name;
    EXPECT_EQ(r.waitingUid, c.waitingUid) << c.name;
  }
}

TEST(SeatClaimResolver, PassNeverWins) {
  // A pass left in the window (its seat named by nobody's answer) is never a winner.
  const auto r = SeatClaimResolver::resolve({2}, {answer(2, MjAction::kPass)});
  EXPECT_EQ(r.outcome, Outcome::kAllPassed);
  EXPECT_TRUE(r.winners.empty());
}

}  // namespace
}  // namespace mj
