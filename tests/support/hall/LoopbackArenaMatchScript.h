#pragma once
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/base/Table.h"
#include "support/hall/LoopbackArenaService.h"
#include "support/hall/LoopbackGameServer.h"
#include "support/hall/LoopbackRoundReferee.h"

namespace testsupport {

// The arena games of the loopback game server, as a real server would run one: four teams of three
// at three tables of four, table t holding the t-th member of every team. It pushes the match
// success (twelve players in four groups) to every connected member, plays each table with a round
// referee (the table's first member is its banker and wins by his own draw), pushes each table's
// settlement and the running settlements a test scripts, answers the standings from what has
// settled, the table restores, watching and seat chat, and ends the arena with the final
// settlement: the team or teams whose members won the most gold share all the entry gold.
//
// Plugged into the arena service, it moves the money and the points of the team that matched as a
// real server does: each member pays the entry gold at the match and is paid his table's result and
// his red envelope (told through setOnGold), and the points his table gave or took are his at the
// final settlement (the service's level change, pushed before it).
//
// The sender of a request is the player its connection authenticated as. Scripted members have no
// connection; their tables are played by the referee alone.
class LoopbackArenaMatchScript {
 public:
  static constexpr int kTables = 3;
  static constexpr int kTeams = 4;
  static constexpr int kNotInArena = 1007;  // the seat's NOT_ENTER
  // Arena points a settled member gains when his table's gold grew, and loses otherwise.
  static constexpr long long kWinPoints = 20;
  static constexpr long long kLosePoints = -10;
  // The team-mates the match gives a team short of three: scripted robots from this uid on.
  static constexpr int kFirstMatchedMate = 9100001;

  struct Player {
    int uid = 0;
    std::string nickname;
    long long gold = 0;
    long long arenaPoint = 0;
    bool isRobot = true;
    std::optional<int> sex;  // none: by the uid (odd ones male)
  };
  struct Arena {
    long long id = 1;
    int roomId = 5021;
    long long base = 1000;
    long long matchGold = 1000;
  };

  explicit LoopbackArenaMatchScript(LoopbackGameServer& server);

  // ---- the match ----
  // The arena the next match opens: four teams in the order the server lists them, each three
  // players in table order; group ids 1-4 unless given.
  void setArena(Arena arena, std::vector<std::vector<Player>> teams, std::vector<long long> groupIds = {});
  // A match around the own team (three players, table order) at listed place `teamIndex` (0-3),
  // the other teams scripted robots with these golds.
  void setArenaAround(Arena arena, const std::vector<Player>& ownTeam, int teamIndex = 0);
  // The match success push to every connected member; the tables deal, the pushes of their
  // starts are left out (a player takes his table by restoring it).
  void pushMatchSucceed();
  pf::Table matchRecord() const;
  // The uids of the team of `uid` in the match, in table order; none outside it.
  std::vector<int> teamWith(int uid) const;
  bool isRunning() const { return running_; }
  // Takes up the teams that start matching at the arena service: such a team is matched at once,
  // listed at `teamIndex`, in its own room (a team short of three given scripted team-mates); its
  // status is playing until the final settlement.
  void plugInto(LoopbackArenaService& service, Arena arena, int teamIndex = 0);
  // The seat tables flag the scripted opponents as robots; by default every seat reads as a person.
  void setRobotsFlagged(bool flagged) { robotsFlagged_ = flagged; }

  // ---- the tables ----
  // The referee of table t (1-3).
  LoopbackRoundReferee& referee(int table);
  // The referee plays table t to its end; its gold changes become the table's settlement.
  void playTable(int table);
  // Table t settles with these gold changes (uid -> delta); a gold after the table given for a
  // uid (0 for a broke player) replaces his gold plus delta.
  void settleTable(int table, const std::map<int, long long>& deltas, const std::map<int, long long>& goldAfter = {});
  // A running settlement at table t: the push to the table's connected members and a record for
  // the standings. rows: uid -> {deltaGold, gold after}. Its gold is part of the table's result
  // when the referee plays the table to its end.
  void realTimeSettle(int table, const std::map<int, std::pair<long long, long long>>& rows, int action = 0);
  bool isSettled(int table) const { return settled_.count(table) > 0; }
  // The standings: the arena and every table settlement made so far.
  pf::Table situation() const;
  // The final settlement push, once every table has settled; the winners' red-envelope gold.
  void pushFinalSettle();
  // Told each change of a member's gold that the arena makes: the entry gold he pays at the match
  // (the team that matched at the service), his table's result, and at the final settlement his
  // share of the entry gold that his team won. Robots are not told.
  void setOnGold(std::function<void(int uid, long long gold)> onGold) { onGold_ = std::move(onGold); }
  // Told of each member who is no robot at his table's settlement: whether he won it (his gold
  // grew), which counts in his winning streak as the settlement card shows.
  void setOnRoundEnded(std::function<void(int uid, bool won)> onRoundEnded) { onRoundEnded_ = std::move(onRoundEnded); }
  // The team ids that won the last final settlement.
  const std::vector<long long>& winners() const { return winners_; }

  // ---- watching ----
  // Who watches the table of `uid` (watchers by watched player).
  std::vector<int> watchersOf(int watched) const;

 private:
  struct Member {
    Player player;
    long long groupId = 0;
    int table = 0;  // 1-3
    long long gold = 0;
    std::optional<pf::Table> settlement;
  };
  int tableOf(int uid) const;
  long long gameIdOf(int table) const { return arena_.id * 10 + table; }
  std::vector<int> seatsOf(int table) const;
  pf::Table playerTable(const Member& member) const;
  static int sexOf(const Player& player);
  // The referee's gold changes at the table with the running settlements the script paid there.
  std::map<int, long long> withScriptedPayments(int table, std::map<int, long long> deltas) const;
  void pushToMembers(const std::string& name, const pf::Table& record);
  void pushToTable(int table, const std::string& name, const pf::Table& record);
  void on(const char* name, pf::Table (LoopbackArenaMatchScript::*handler)(int sender, const pf::Table& request));

  pf::Table situationRequest(int sender, const pf::Table& request);
  pf::Table seatRestore(int sender, const pf::Table& request);
  pf::Table onlook(int sender, const pf::Table& request);
  pf::Table exitOnlook(int sender, const pf::Table& request);
  pf::Table onlookList(int sender, const pf::Table& request);
  pf::Table seatChat(int sender, const pf::Table& request);

  LoopbackGameServer& server_;
  Arena arena_;
  std::vector<long long> groupIds_;
  std::vector<std::vector<int>> teams_;  // uids by team, table order
  std::map<int, Member> members_;
  std::map<int, LoopbackRoundReferee> referees_;
  std::set<int> settled_;
  std::map<int, pf::Table> realTimeSettles_;  // by table
  std::map<int, std::map<int, long long>> scriptedPayments_;  // by table: uid -> gold of realTimeSettle
  std::map<int, int> watching_;               // watcher -> watched
  std::vector<long long> winners_;
  bool running_ = false;
  bool dealing_ = false;
  bool robotsFlagged_ = false;
  LoopbackArenaService* teamService_ = nullptr;
  std::string teamId_;
  std::function<void(int, long long)> onGold_;
  std::function<void(int, bool)> onRoundEnded_;
  void pay(int uid, long long gold);
};

}  // namespace testsupport
