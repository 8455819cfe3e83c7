/*
 * Runs a timed arena story around one player: a scripted host invites him, a second team-mate
 * joins, and once the team is matched the three tables are played out and settled. `step` is
 * called again and again with the current time and does whatever has come due, handing the match
 * part to `stepMatch`. The arena service holds the team and the match script holds the tables,
 * while this code keeps only the stage and the times it counts from.
 */
#include "support/hall/LoopbackArenaTeamScript.h"

#include <cstdio>

#include "services/configs/IdConfig.h"

namespace {

// Seconds: the first counts from the end of the guides, the second from the player's entry into
// the team.
constexpr double kInviteAfter = 40;
constexpr double kMateAfter = 5;
// After the match: the player's table, a payment at the first team-mate's, the two others' ends.
constexpr double kOwnTableAfter = 12;
// Counted from the match and not from the previous stage, so these have to stay in rising order.
// The final settlement alone is relative: 75 + 3 puts it after second 78.
constexpr double kPaymentAfter = 20;
constexpr double kFirstMateTableAfter = 45;
constexpr double kSecondMateTableAfter = 75;
constexpr double kFinalAfterLast = 3;

}  // namespace

LoopbackArenaTeamScript::LoopbackArenaTeamScript(testsupport::LoopbackGameServer& server, int player,
                                                 std::function<pf::Table(int uid)> recordOf,
                                                 std::function<void(int uid, long long gold)> paid)
    : arena_(server), match_(server), player_(player) {
  // Gold callback and record source are set before the match script is plugged in, so they are in
  // place for the first match and the entry gold it takes.
  match_.setOnGold(std::move(paid));
  arena_.setRecordOf(std::move(recordOf));
  arena_.addPlayer(player_, "", 0);
  arena_.setLevel(player_, 2, 1050, 128, 85);
  arena_.addPlayer(kHost, "幺鸡", 40000);
  arena_.setSex(kHost, mj::kMale);
  arena_.setLevel(kHost, 3, 1120);
  arena_.addPlayer(kMate, "九筒", 36000);
  arena_.setSex(kMate, mj::kFemale);
  arena_.setLevel(kMate, 2, 1010);
  // Nobody is in a team yet, so this sets the flags without a push.
  for (int uid : {player_, kHost, kMate}) arena_.setReady(uid, true);
  match_.plugInto(arena_, {1, kRoom, 1000, 500});
}

// Returns true only in the step that sends the invitation. While the player cannot answer, it is
// put off, not dropped.
bool LoopbackArenaTeamScript::step(double seconds, std::optional<double> guidesDoneAt, bool canAnswer) {
  const bool invites = !invited_ && guidesDoneAt && seconds - *guidesDoneAt > kInviteAfter && canAnswer;
  if (invites) {
    invited_ = true;
    // The host needs a team before he can invite, so it is opened in a statement of its own ahead
    // of the printf.
    const int opened = arena_.enterTeam(kHost, "", kRoom);
    std::printf("幺鸡 opens a team: %d, invites you: %d\n", opened, arena_.invite(kHost, player_));
    std::fflush(stdout);
  }
  const auto* team = arena_.teamOf(kHost);
  const bool playerIn = team && arena_.teamOf(player_) == team;
  // Kept from the first time he is seen in the host's team; leaving later does not restart the
  // wait for the second team-mate.
  if (playerIn && !joinedAt_) joinedAt_ = seconds;
  if (joinedAt_ && !mateIn_ && seconds - *joinedAt_ > kMateAfter) {
    mateIn_ = true;
    std::printf("九筒 joins the team: %d\n", arena_.enterTeam(kMate, team ? team->teamId : "", kRoom));
    std::fflush(stdout);
  }
  stepMatch(seconds);
  return invites;
}

std::vector<int> LoopbackArenaTeamScript::tables() const {
  // The match's team: the player's own with the team-mates it was given.
  std::vector<int> order = match_.teamWith(player_);
  if (order.empty()) {
    if (const auto* team = arena_.teamOf(player_)) order = team->members;
  }
  return order;
}

// Position in the list is the table: the first uid sits at table 1. 0 means he is not in it.
int LoopbackArenaTeamScript::tableOf(int uid) const {
  const auto order = tables();
  for (std::size_t i = 0; i < order.size(); ++i) {
    if (order[i] == uid) return static_cast<int>(i) + 1;
  }
  return 0;
}

// Makes at most one stage change a call, so after a long gap the overdue stages follow one by one
// in later calls. An ended arena goes back to waiting once the match no longer runs, ready for
// another.
void LoopbackArenaTeamScript::stepMatch(double seconds) {
  if (stage_ == kWaiting || stage_ == kEnded) {
    if (match_.isRunning() && stage_ == kWaiting) {
      stage_ = kMatched;
      matchedAt_ = seconds;
      ownTable_ = tableOf(player_);
      mateTables_.clear();
      // The other two tables in rising order: with the player at table 2 they are 1 and 3.
      for (int table = 1; table <= testsupport::LoopbackArenaMatchScript::kTables; ++table) {
        if (table != ownTable_) mateTables_.push_back(table);
      }
      std::printf("the match is found: your table %d\n", ownTable_);
      std::fflush(stdout);
    }
    if (!match_.isRunning() && stage_ == kEnded) stage_ = kWaiting;
    return;
  }
  const double t = seconds - matchedAt_;
  if (stage_ == kMatched && t > kOwnTableAfter) {
    match_.playTable(ownTable_);
    stage_ = kOwnPlayed;
  } else if (stage_ == kOwnPlayed && t > kPaymentAfter) {
    // The first team-mate's table: he takes 600 from the opponent of the second team there.
    const int table = mateTables_[0];
    const int mate = tables()[table - 1];
    const int opponent = 9000000 + table;
    // Each row is gold change, then gold after; the changes cancel out. It must come before
    // playTable for this table, whose result takes the payment in.
    match_.realTimeSettle(table, {{mate, {600, 40600}}, {opponent, {-600, 49400}}});
    stage_ = kPaid;
  } else if (stage_ == kPaid && t > kFirstMateTableAfter) {
    match_.playTable(mateTables_[0]);
    stage_ = kFirstMatePlayed;
  } else if (stage_ == kFirstMatePlayed && t > kSecondMateTableAfter) {
    match_.playTable(mateTables_[1]);
    stage_ = kAllPlayed;
  } else if (stage_ == kAllPlayed && t > kSecondMateTableAfter + kFinalAfterLast) {
    // Reached only after all three tables have been played, which the final settlement requires.
    match_.pushFinalSettle();
    stage_ = kEnded;
    std::printf("the arena has ended\n");
    std::fflush(stdout);
  }
}
