#pragma once
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/base/Table.h"
#include "support/hall/LoopbackGameServer.h"

namespace testsupport {

// The arena lobby side of the loopback game server, as a real server would keep it: every
// player's arena level and points, teams of three in an arena room, invitations between players,
// the team chat and the group matching, with the pushes to each team member that has a connection.
// The sender of a request is the player its connection authenticated as.
//
// Scripted team-mates have no connection: the test moves them (enter or leave a team, get ready,
// answer or send an invitation, chat) and they act through the same rules as the connected player.
//
// Matching: a team that starts matching waits until the test fails its match, or until the match
// handler (a match script) takes it up; the handler sees the team id and may push the success.
class LoopbackArenaService {
 public:
  static constexpr int kNotLoggedIn = 401;
  static constexpr int kTeamSize = 3;
  // Team states as the client knows them.
  static constexpr int kInit = 0;
  static constexpr int kMatching = 1;
  static constexpr int kArenaing = 2;

  struct Team {
    std::string teamId;
    int roomId = 0;
    int status = kInit;
    long long matchTime = 0;
    std::vector<int> members;  // in entry order
  };
  using MatchHandler = std::function<void(const std::string& teamId)>;

  explicit LoopbackArenaService(LoopbackGameServer& server);

  // ---- players ----
  void addPlayer(int uid, const std::string& nickname, long long gold = 50000, bool robot = false);
  // kFemale (0) or kMale (1); a player is male until told. His team rows and invitations carry it.
  void setSex(int uid, int sex);
  // The record a hall keeps of its players: his nickname, sex and gold are read from it at every
  // answer and push (a field it lacks, or a player it does not know, keeps what the arena holds).
  void setRecordOf(std::function<pf::Table(int uid)> recordOf) { recordOf_ = std::move(recordOf); }
  void setLevel(int uid, int arenaLv, long long arenaPoint, int rank = 0, int defeat = 0);
  void setOnline(int uid, bool online);
  // The player's record as the arena messages carry it (the team fields included).
  pf::Table playerTable(int uid) const;
  // The player's server clock is the loopback's: seconds given by the test (0: the device time).
  void setNow(long long now) { now_ = now; }

  // ---- state ----
  const Team* teamOf(int uid) const;
  const Team* teamById(const std::string& teamId) const;
  void setTeamStatus(const std::string& teamId, int status);
  // The next answer to a request of that message name carries this code and changes nothing.
  void failNext(const std::string& name, int code);
  // The invitations the server holds: inviter -> invitees not yet answered.
  std::set<int> pendingInvitesFrom(int inviter) const;

  // ---- scripted players ----
  // Opens a new team (empty team id) or enters one; the code the server answers.
  int enterTeam(int uid, const std::string& teamId, int roomId);
  int leaveTeam(int uid);
  void setReady(int uid, bool ready);
  // The invited player answers the inviter's invitation; an acceptance enters the team.
  int answerInvite(int uid, int inviter, bool accept);
  // A scripted player invites another into his team (pushed to the invitee when connected).
  int invite(int inviter, int touid);
  int sendTeamMessage(int uid, const std::string& content);
  void pushLevelChange(int uid, int arenaLv, long long arenaPoint, int rank = 0, int defeat = 0);
  // The points an arena gave or took: the player's new points and the level they reach in the
  // client's arena table, pushed to him as a level change.
  void addArenaPoints(int uid, long long points);
  // The level of the client's arena table that the points reach (1 below its first row).
  static int levelOfPoints(long long points);
  // The arena fields of the player's own record: his level and points, while he is in a team its
  // id and room, and while that team matches or plays its room as the player's room.
  pf::Table profileFields(int uid) const;

  // ---- matching ----
  void setMatchHandler(MatchHandler handler) { matchHandler_ = std::move(handler); }
  void failMatch(const std::string& teamId);
  int startMatch(int uid);
  int cancelMatch(int uid);

  // ---- pushes ----
  void pushToTeam(const Team& team, const std::string& name, const pf::Table& record, int except = 0);
  void pushToPlayer(int uid, const std::string& name, const pf::Table& record);
  LoopbackGameServer& server() { return server_; }

 private:
  struct Player {
    int uid = 0;
    std::string nickname;
    long long gold = 0;
    bool robot = false;
    int sex = 1;
    bool online = true;
    bool ready = false;
    int arenaLv = 1;
    long long arenaPoint = 0;
    int rank = 0;
    int defeat = 0;
  };
  using Received = LoopbackGameServer::Received;
  using Handler = pf::Table (LoopbackArenaService::*)(int sender, const pf::Table& request);

  void on(const char* name, Handler handler);
  Player& player(int uid);
  Team* mutableTeamOf(int uid);
  long long now() const;
  pf::Table teamTable(const Team& team, int code) const;
  static pf::Table code(int value) { return {{"code", value}}; }

  pf::Table levelInfo(int sender, const pf::Table& request);
  pf::Table inviteTeam(int sender, const pf::Table& request);
  pf::Table dealInviteTeam(int sender, const pf::Table& request);
  pf::Table enterTeamRequest(int sender, const pf::Table& request);
  pf::Table leaveTeamRequest(int sender, const pf::Table& request);
  pf::Table sendTeamMessageRequest(int sender, const pf::Table& request);
  pf::Table startMatchRequest(int sender, const pf::Table& request);
  pf::Table cancelMatchRequest(int sender, const pf::Table& request);

  LoopbackGameServer& server_;
  std::map<int, Player> players_;
  std::map<std::string, Team> teams_;
  std::map<int, std::set<int>> invites_;  // inviter -> invitees
  std::map<std::string, int> failNext_;
  MatchHandler matchHandler_;
  std::function<pf::Table(int uid)> recordOf_;
  long long now_ = 0;
  int nextTeam_ = 1;
};

}  // namespace testsupport
