/*
 * Answers the arena lobby requests of the loopback server from in-memory maps of players, teams
 * and invitations. A request comes in through the wrapper that `on` registers, which turns the
 * connection into a sender uid and calls the handler; the handler changes the shared state, pushes
 * the change to team members and returns the answer record. Scripted players call the same
 * handlers directly, so both kinds of player meet the same team rules, but the login check and the
 * forced failures of the wrapper apply to connected players alone. Starting a match hands the team
 * id to the match handler, which may move the team on before the start is answered.
 */
#include "support/hall/LoopbackArenaService.h"

#include <algorithm>

#include "services/configs/fromExcel/ArenaConfig.h"
#include "services/network/NetCode.h"
#include "services/network/ProtoConfig.h"
#include "services/utils/VKTime.h"
#include "platform/base/TableReader.h"

namespace testsupport {

namespace {

using pf::TableReader;
constexpr int kOk = 200;

// A missing field reads as 0, which inviteTeam refuses as an invitee.
int field(const pf::Table& request, const char* key) { return TableReader::fieldOr(request, key, 0); }

}  // namespace

// The registered answerers hold a pointer to this object, so it has to stay alive and in place for
// as long as the server may answer these requests.
LoopbackArenaService::LoopbackArenaService(LoopbackGameServer& server) : server_(server) {
  on(mj::ARENA_LEVEL_INFO, &LoopbackArenaService::levelInfo);
  on(mj::ARENA_INVITE_TEAM, &LoopbackArenaService::inviteTeam);
  on(mj::ARENA_DEAL_INVITE_TEAM, &LoopbackArenaService::dealInviteTeam);
  on(mj::ARENA_ENTER_TEAM, &LoopbackArenaService::enterTeamRequest);
  on(mj::ARENA_LEAVE_TEAM, &LoopbackArenaService::leaveTeamRequest);
  on(mj::ARENA_SEND_TEAM_MESSAGE, &LoopbackArenaService::sendTeamMessageRequest);
  on(mj::ARENA_START_MATCH_GROUP, &LoopbackArenaService::startMatchRequest);
  on(mj::ARENA_CANCEL_MATCH_GROUP, &LoopbackArenaService::cancelMatchRequest);
}

// The login check comes first, so a request without a uid does not use up a code set by failNext.
// A forced code is erased before it is returned: it answers one request, the handler is not run,
// and the next request of that name is handled normally.
void LoopbackArenaService::on(const char* name, Handler handler) {
  server_.setAnswerer(name, [this, name = std::string(name), handler](const Received& request) {
    if (!request.uid) return code(kNotLoggedIn);
    auto failing = failNext_.find(name);
    if (failing != failNext_.end()) {
      const int value = failing->second;
      failNext_.erase(failing);
      return code(value);
    }
    return (this->*handler)(static_cast<int>(*request.uid), request.record);
  });
}

// ---- players ----

LoopbackArenaService::Player& LoopbackArenaService::player(int uid) {
  // The first mention of a uid creates the player with default values; the uid is written each
  // time because a new entry starts with 0.
  Player& p = players_[uid];
  p.uid = uid;
  return p;
}

// Level, sex, online and ready state are left alone, so adding a known uid again renames him and
// resets his gold without losing his standing.
void LoopbackArenaService::addPlayer(int uid, const std::string& nickname, long long gold, bool robot) {
  Player& p = player(uid);
  p.nickname = nickname;
  p.gold = gold;
  p.robot = robot;
}

void LoopbackArenaService::setSex(int uid, int sex) { player(uid).sex = sex; }

// Changes the stored standing silently; pushLevelChange is the one that also tells the player.
void LoopbackArenaService::setLevel(int uid, int arenaLv, long long arenaPoint, int rank, int defeat) {
  Player& p = player(uid);
  p.arenaLv = arenaLv;
  p.arenaPoint = arenaPoint;
  p.rank = rank;
  p.defeat = defeat;
}

// The team-mates are told and the player himself is left out.
void LoopbackArenaService::setOnline(int uid, bool online) {
  player(uid).online = online;
  if (const Team* team = teamOf(uid)) pushToTeam(*team, mj::ON_ARENA_ONLINE, {{"uid", uid}, {"online", online}}, uid);
}

// Works on a copy, so asking about an unknown uid gives a default row and does not enter him in
// the map.
pf::Table LoopbackArenaService::playerTable(int uid) const {
  auto found = players_.find(uid);
  Player p = found == players_.end() ? Player() : found->second;
  p.uid = uid;
  pf::Table table{{"uid", uid},         {"nickname", p.nickname}, {"gold", p.gold},
                  {"sex", p.sex},       {"arenaLv", p.arenaLv},   {"arenaPoint", p.arenaPoint},
                  {"online", p.online}, {"ready", p.ready},       {"isRobot", p.robot}};
  // The hall's record overrides column by column: one that holds just gold replaces the gold and
  // leaves the arena's nickname and sex. A result that is no object changes nothing.
  const pf::Table kept = recordOf_ ? recordOf_(uid) : pf::Table();
  if (kept.is_object()) {
    for (const char* column : {"nickname", "sex", "gold"}) {
      if (kept.contains(column)) table[column] = kept[column];
    }
  }
  if (const Team* team = teamOf(uid)) {
    table["teamId"] = team->teamId;
    table["teamRoomId"] = team->roomId;
  }
  return table;
}

long long LoopbackArenaService::now() const { return now_ > 0 ? now_ : mj::VKTime::GetCurrentTime(); }

// ---- state ----

const LoopbackArenaService::Team* LoopbackArenaService::teamOf(int uid) const {
  // A linear search in team id order. The pointer returned goes into the map, so it holds while
  // other teams come and go but dangles once its own team is erased.
  for (const auto& [id, team] : teams_) {
    if (std::find(team.members.begin(), team.members.end(), uid) != team.members.end()) return &team;
  }
  return nullptr;
}

LoopbackArenaService::Team* LoopbackArenaService::mutableTeamOf(int uid) { return const_cast<Team*>(teamOf(uid)); }

const LoopbackArenaService::Team* LoopbackArenaService::teamById(const std::string& teamId) const {
  auto found = teams_.find(teamId);
  return found == teams_.end() ? nullptr : &found->second;
}

// An unknown id is ignored and nobody is pushed. Leaving the matching state clears the match time,
// but setting kMatching here does not start one; startMatchRequest does that.
void LoopbackArenaService::setTeamStatus(const std::string& teamId, int status) {
  auto found = teams_.find(teamId);
  if (found == teams_.end()) return;
  found->second.status = status;
  if (status != kMatching) found->second.matchTime = 0;
}

// One code is held for each message name, so a second call before the request arrives replaces the
// first.
void LoopbackArenaService::failNext(const std::string& name, int code) { failNext_[name] = code; }

std::set<int> LoopbackArenaService::pendingInvitesFrom(int inviter) const {
  auto found = invites_.find(inviter);
  return found == invites_.end() ? std::set<int>{} : found->second;
}

// Each member's row is built anew, so it shows his gold, level and ready state at the moment of
// the answer.
pf::Table LoopbackArenaService::teamTable(const Team& team, int result) const {
  pf::Table players = pf::Table::array();
  for (int uid : team.members) players.push_back(playerTable(uid));
  return {{"code", result},
          {"teamId", team.teamId},
          {"roomId", team.roomId},
          {"teamstatus", team.status},
          {"matchTime", team.matchTime},
          {"players", players}};
}

// ---- pushes ----

void LoopbackArenaService::pushToPlayer(int uid, const std::string& name, const pf::Table& record) {
  // A player without a connection is skipped silently, which lets handlers push to scripted
  // members without telling them apart.
  if (const auto connection = server_.connectionOf(uid)) server_.pushTo(*connection, name, record);
}

void LoopbackArenaService::pushToTeam(const Team& team, const std::string& name, const pf::Table& record, int except) {
  // The loop walks a copy, so a change to the team's member list during a push cannot invalidate
  // it.
  const std::vector<int> members = team.members;
  for (int uid : members) {
    if (uid != except) pushToPlayer(uid, name, record);
  }
}

// ---- requests ----

pf::Table LoopbackArenaService::levelInfo(int sender, const pf::Table&) {
  // Asking enters an unknown player in the map, and he is answered level 1 with 0 points.
  const Player& p = player(sender);
  return {{"code", kOk}, {"arenaLv", p.arenaLv}, {"arenaPoint", p.arenaPoint}, {"rank", p.rank}, {"defeat", p.defeat}};
}

// A player enters the team named (a new one without a name); one already in a team leaves it first.
pf::Table LoopbackArenaService::enterTeamRequest(int sender, const pf::Table& request) {
  const std::string teamId = TableReader::fieldOr(request, "teamId", "");
  if (Team* current = mutableTeamOf(sender); current && current->teamId == teamId) {
    return teamTable(*current, kOk);  // back into his own team, whatever it does
  }
  // The named team is checked before the sender leaves his present one, so a refused entry leaves
  // him where he was. With kTeamSize 3, a team of two still takes him and a team of three answers
  // FULL_PLAYER.
  if (!teamId.empty()) {
    auto found = teams_.find(teamId);
    if (found == teams_.end()) return code(mj::NetCode::ARENA::TEAM_NOT_EXISTS);
    if (found->second.status != kInit) return code(mj::NetCode::ARENA::TEAM_PLAYING);
    if (static_cast<int>(found->second.members.size()) >= kTeamSize) return code(mj::NetCode::ARENA::FULL_PLAYER);
  }
  if (teamOf(sender)) leaveTeamRequest(sender, {});
  Team* team = nullptr;
  if (teamId.empty()) {
    Team created;
    // The counter only goes up, so the id of an erased team is not given out again: after team-1
    // is gone the next one is team-2.
    created.teamId = "team-" + std::to_string(nextTeam_++);
    created.roomId = field(request, "roomId");
    team = &teams_.emplace(created.teamId, created).first->second;
  } else {
    team = &teams_[teamId];
  }
  // Membership and the ready flag are set before the push, because the row sent to the others is
  // read from that state and must already carry the team id. The sender learns the same from his
  // answer.
  team->members.push_back(sender);
  player(sender).ready = true;
  pushToTeam(*team, mj::ON_ARENA_ENTER_TEAM, playerTable(sender), sender);
  return teamTable(*team, kOk);
}

// Leaving without a team succeeds and changes nothing. A matching team holds its members until the
// match is cancelled, fails or is taken up; a playing one lets them go.
pf::Table LoopbackArenaService::leaveTeamRequest(int sender, const pf::Table&) {
  Team* team = mutableTeamOf(sender);
  if (!team) return {{"code", kOk}, {"teamstatus", kInit}};
  if (team->status == kMatching) return code(mj::NetCode::ARENA::TEAM_PLAYING);
  // Taken out before the push, so the leaver is not among those told.
  std::erase(team->members, sender);
  player(sender).ready = false;
  pushToTeam(*team, mj::ON_ARENA_LEAVE_TEAM, {{"uid", sender}, {"teamId", team->teamId}, {"teamstatus", team->status}});
  // Copied now because the next line may erase the team, after which the pointer is no longer
  // valid.
  const int status = team->status;
  if (team->members.empty()) teams_.erase(team->teamId);
  return {{"code", kOk}, {"teamstatus", status}};
}

// The team is looked up from the sender, and the team id in the request is not read. Inviting the
// same player twice keeps one pending entry but pushes to him again.
pf::Table LoopbackArenaService::inviteTeam(int sender, const pf::Table& request) {
  const Team* team = teamOf(sender);
  const int touid = field(request, "touid");
  if (!team || touid <= 0) return code(mj::NetCode::ARENA::TEAM_NOT_EXISTS);
  invites_[sender].insert(touid);
  const pf::Table from = playerTable(sender);
  pushToPlayer(touid, mj::ON_ARENA_INVITE_TEAM,
               {{"fromuid", sender},
                {"teamId", team->teamId},
                {"roomId", team->roomId},
                {"nickname", from["nickname"]},
                {"sex", from["sex"]},
                {"icon", ""}});
  return code(kOk);
}

// In this request `touid` names the inviter, the one being answered. He is told before the team is
// checked, so he hears of an acceptance even when the sender gets TEAM_NOT_EXISTS. Accepting does
// not add the sender to the team; that takes an enter request of its own.
pf::Table LoopbackArenaService::dealInviteTeam(int sender, const pf::Table& request) {
  const int inviter = field(request, "touid");
  const bool accept = TableReader::fieldOr(request, "result", false);
  invites_[inviter].erase(sender);
  pushToPlayer(inviter, mj::ON_ARENA_DEAL_INVITE_TEAM, {{"fromuid", sender}, {"result", accept}});
  if (accept && !teamById(TableReader::fieldOr(request, "teamId", ""))) {
    return code(mj::NetCode::ARENA::TEAM_NOT_EXISTS);
  }
  return {{"code", kOk}, {"result", accept}};
}

pf::Table LoopbackArenaService::sendTeamMessageRequest(int sender, const pf::Table& request) {
  const Team* team = teamOf(sender);
  if (!team) return code(mj::NetCode::ARENA::TEAM_NOT_EXISTS);
  // Nobody is left out here, so the sender receives his own message as a push too. The message
  // fields are passed on as they came.
  pushToTeam(*team, mj::ON_ARENA_SEND_TEAM_MESSAGE,
             {{"fromuid", sender},
              {"msgId", TableReader::field(request, "msgId")},
              {"msgType", TableReader::field(request, "msgType")},
              {"time", TableReader::field(request, "time")},
              {"content", TableReader::field(request, "content")}});
  return code(kOk);
}

// A team of fewer than three may start; its size is not checked.
pf::Table LoopbackArenaService::startMatchRequest(int sender, const pf::Table&) {
  Team* team = mutableTeamOf(sender);
  if (!team) return code(mj::NetCode::ARENA::TEAM_NOT_EXISTS);
  if (team->status != kInit) return {{"code", mj::NetCode::ARENA::TEAM_PLAYING}, {"teamstatus", team->status}};
  team->status = kMatching;
  team->matchTime = now();
  pushToTeam(*team, mj::ON_ARENA_START_MATCH_GROUP,
             {{"uid", sender}, {"teamId", team->teamId}, {"teamstatus", kMatching}});
  // The status is set and pushed before the handler runs, since the handler may move the team on
  // at once. The id is copied and the team looked up again afterwards because the handler may have
  // changed or removed it: if it calls setTeamStatus with kArenaing, the answer carries 2 and not
  // 1.
  const std::string teamId = team->teamId;
  if (matchHandler_) matchHandler_(teamId);
  const Team* after = teamById(teamId);
  return {{"code", kOk}, {"teamstatus", after ? after->status : kInit}};
}

pf::Table LoopbackArenaService::cancelMatchRequest(int sender, const pf::Table&) {
  Team* team = mutableTeamOf(sender);
  if (!team) return code(mj::NetCode::ARENA::TEAM_NOT_EXISTS);
  // Cancelling when nothing is being matched succeeds and reports the status unchanged, so a team
  // already playing answers 2 and plays on.
  if (team->status != kMatching) return {{"code", kOk}, {"teamstatus", team->status}};
  team->status = kInit;
  team->matchTime = 0;
  pushToTeam(*team, mj::ON_ARENA_CANCEL_MATCH_GROUP, {{"uid", sender}, {"teamId", team->teamId}, {"teamstatus", kInit}});
  return {{"code", kOk}, {"teamstatus", kInit}};
}

// ---- scripted players ----

int LoopbackArenaService::enterTeam(int uid, const std::string& teamId, int roomId) {
  return field(enterTeamRequest(uid, {{"uid", uid}, {"teamId", teamId}, {"roomId", roomId}}), "code");
}

int LoopbackArenaService::leaveTeam(int uid) { return field(leaveTeamRequest(uid, {}), "code"); }

// The team-mates get the full row again under the enter message, so the same push stands for a
// newcomer and for a member whose ready flag changed.
void LoopbackArenaService::setReady(int uid, bool ready) {
  player(uid).ready = ready;
  if (const Team* team = teamOf(uid)) pushToTeam(*team, mj::ON_ARENA_ENTER_TEAM, playerTable(uid), uid);
}

// The team is the one the inviter is in now, not the one he invited from. If he has none, an
// acceptance is refused by dealInviteTeam, and the early return keeps enterTeam from opening a new
// team with an empty id.
int LoopbackArenaService::answerInvite(int uid, int inviter, bool accept) {
  const Team* team = teamOf(inviter);
  const std::string teamId = team ? team->teamId : std::string();
  const int roomId = team ? team->roomId : 0;
  const int answered =
      field(dealInviteTeam(uid, {{"touid", inviter}, {"teamId", teamId}, {"roomId", roomId}, {"result", accept}}),
            "code");
  if (!accept || answered != kOk) return answered;
  return enterTeam(uid, teamId, roomId);
}

int LoopbackArenaService::invite(int inviter, int touid) {
  const Team* team = teamOf(inviter);
  return field(inviteTeam(inviter, {{"teamId", team ? team->teamId : ""}, {"touid", touid}}), "code");
}

int LoopbackArenaService::sendTeamMessage(int uid, const std::string& content) {
  // The time is read once so that the id and the time field agree: uid 12 at time 500 gives the id
  // "121500".
  const long long time = now();
  const std::string msgId = std::to_string(uid) + "1" + std::to_string(time);
  return field(sendTeamMessageRequest(uid, {{"msgId", msgId}, {"msgType", 1}, {"time", time}, {"content", content}}),
               "code");
}

// Stored before it is pushed, so a level request made in reply finds the same values.
void LoopbackArenaService::pushLevelChange(int uid, int arenaLv, long long arenaPoint, int rank, int defeat) {
  setLevel(uid, arenaLv, arenaPoint, rank, defeat);
  pushToPlayer(uid, mj::ON_ARENA_LEVEL_CHANGE,
               {{"arenaLv", arenaLv}, {"arenaPoint", arenaPoint}, {"rank", rank}, {"defeat", defeat}});
}

void LoopbackArenaService::addArenaPoints(int uid, long long points) {
  const Player& p = player(uid);
  // Points do not fall below 0: a player with 5 who loses 10 ends at 0. The level is worked out
  // from the new total, so it can drop as well as rise, while rank and defeat stay.
  const long long after = std::max(0LL, p.arenaPoint + points);
  pushLevelChange(uid, levelOfPoints(after), after, p.rank, p.defeat);
}

// Takes the highest level whose minimum is reached, so the order of the rows does not matter. If
// levels 2 and 3 began at 100 and 300, 150 points would give 2.
int LoopbackArenaService::levelOfPoints(long long points) {
  int level = 1;
  for (const pf::Table& row : mj::ArenaConfig().get().rows()) {
    if (points >= TableReader::fieldOr(row, "minPoint", 0LL)) level = std::max(level, TableReader::wholeOr(row, "level", 1));
  }
  return level;
}

pf::Table LoopbackArenaService::profileFields(int uid) const {
  // A player the arena has not met stands where its level answer puts him.
  const auto found = players_.find(uid);
  const Player p = found == players_.end() ? Player() : found->second;
  pf::Table fields{{"arenaLv", p.arenaLv}, {"arenaPoint", p.arenaPoint}};
  if (const Team* team = teamOf(uid)) {
    fields["teamId"] = team->teamId;
    fields["teamRoomId"] = team->roomId;
    // A team that matches or plays is where the player's client takes him back.
    if (team->status != kInit) fields["roomId"] = team->roomId;
  }
  return fields;
}

// ---- matching ----

int LoopbackArenaService::startMatch(int uid) { return field(startMatchRequest(uid, {}), "code"); }

int LoopbackArenaService::cancelMatch(int uid) { return field(cancelMatchRequest(uid, {}), "code"); }

// Puts the team back to kInit whatever its status was, so it can start matching again; an unknown
// id is ignored.
void LoopbackArenaService::failMatch(const std::string& teamId) {
  auto found = teams_.find(teamId);
  if (found == teams_.end()) return;
  Team& team = found->second;
  team.status = kInit;
  team.matchTime = 0;
  pushToTeam(team, mj::ON_ARENA_MATCH_GROUP_FAIL, {{"teamId", teamId}, {"teamstatus", kInit}});
}

}  // namespace testsupport
