#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "support/hall/LoopbackArenaMatchScript.h"
#include "support/hall/LoopbackArenaService.h"
#include "support/hall/LoopbackGameServer.h"

// The arena team of 幺鸡 on the loopback hall: he invites the first player into his team in room
// 5031 40 s after that player's first-login guide, once the player can answer it (the hall's
// players tell), and 九筒 follows the player into the team 5 s later.
// A match is found at once against three teams of scripted opponents (a player who matches without
// them is given two scripted team-mates instead); the three tables play by
// themselves on a timetable from the match on: the player's table at 12 s, a running payment at a
// team-mate's table at 20 s, that table at 45 s and the last one at 75 s, and the final
// settlement 3 s after it, so there is time to watch the team-mates. The times are of the hall's
// clock, in seconds.
class LoopbackArenaTeamScript {
 public:
  static constexpr int kHost = 5000001;  // invites the player into his arena team
  static constexpr int kMate = 5000002;  // joins that team after the player
  static constexpr int kRoom = 5031;

  // `paid` is told each change of a member's gold the arena makes (the entry gold, his table's
  // result, his red envelope); `recordOf` gives the hall's record of a player (his nickname, sex
  // and gold), which every arena answer reads.
  LoopbackArenaTeamScript(testsupport::LoopbackGameServer& server, int player,
                          std::function<pf::Table(int uid)> recordOf, std::function<void(int uid, long long gold)> paid);
  // The arena fields of a player's own record (level, points, team).
  pf::Table profileFields(int uid) const { return arena_.profileFields(uid); }
  // Told whether a member who is no robot won his table, as the settlement's streak counts it.
  void setOnRoundEnded(std::function<void(int uid, bool won)> onRoundEnded) { match_.setOnRoundEnded(std::move(onRoundEnded)); }
  // Runs the timetable at `seconds`; `guidesDoneAt` is when the player was past his first-login
  // guide (none before) and `canAnswer` whether an invitation may reach him now. True when the
  // invitation went out in this step.
  bool step(double seconds, std::optional<double> guidesDoneAt, bool canAnswer);

 private:
  enum Stage { kWaiting, kMatched, kOwnPlayed, kPaid, kFirstMatePlayed, kAllPlayed, kEnded };

  // The team members in the team's order: member i plays table i + 1.
  std::vector<int> tables() const;
  int tableOf(int uid) const;
  void stepMatch(double seconds);

  testsupport::LoopbackArenaService arena_;
  testsupport::LoopbackArenaMatchScript match_;
  int player_;
  bool invited_ = false;
  std::optional<double> joinedAt_;
  bool mateIn_ = false;
  Stage stage_ = kWaiting;
  double matchedAt_ = 0;
  int ownTable_ = 1;
  std::vector<int> mateTables_;
};
