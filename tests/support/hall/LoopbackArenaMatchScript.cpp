/*
 * Scripts a team arena match on the loopback server, with one referee for each table. setArena
 * seats the teams and clears the last match, pushMatchSucceed announces it and deals, the
 * referees' hooks carry payments into the members' gold and end in settleTable, and
 * pushFinalSettle shares the entry gold and closes the match. The steps must come in that order,
 * as the last reads what settleTable stored. plugInto starts the same path when a team of the
 * arena service is matched. Between start and end running_ is up, and the table requests depend on
 * it.
 */
#include "support/hall/LoopbackArenaMatchScript.h"

#include <algorithm>

#include "services/network/ProtoConfig.h"
#include "platform/base/TableReader.h"

namespace testsupport {

namespace {

constexpr int kOk = 200;
constexpr int kNotLoggedIn = 401;
constexpr int kArenaing = 2;

pf::Table code(int value) { return {{"code", value}}; }

}  // namespace

LoopbackArenaMatchScript::LoopbackArenaMatchScript(LoopbackGameServer& server) : server_(server) {
  on(mj::ARENA_SITUATION, &LoopbackArenaMatchScript::situationRequest);
  on(mj::ARENA_SEAT_RESTORE, &LoopbackArenaMatchScript::seatRestore);
  on(mj::ARENA_ONLOOK, &LoopbackArenaMatchScript::onlook);
  on(mj::ARENA_EXIT_ONLOOK, &LoopbackArenaMatchScript::exitOnlook);
  on(mj::ARENA_ONLOOK_LIST, &LoopbackArenaMatchScript::onlookList);
  on(mj::ARENA_SEAT_CHAT, &LoopbackArenaMatchScript::seatChat);
  // An action of a player at no arena table is another table's (a private room's): it goes on to
  // the answerer the message had before.
  const auto before = server_.answererOf(mj::REQUEST_SEAT_ACTION);
  // The earlier answerer is fetched before this one replaces it; fetched later, it would be this
  // lambda itself. A request without a uid is refused before it can be passed on.
  server_.setAnswerer(mj::REQUEST_SEAT_ACTION, [this, before](const LoopbackGameServer::Received& request) {
    if (!request.uid) return code(kNotLoggedIn);
    const int sender = static_cast<int>(*request.uid);
    const int table = tableOf(sender);
    if ((!running_ || table == 0) && before) return before(request);
    if (!running_ || table == 0) return code(kNotInArena);
    return referee(table).action(sender, request.record);
  });
}

// Wraps a member handler so that it runs only for a request with a uid, which it gets as the
// sender. The lambda holds this, so the script must stay in place while the server can call it.
void LoopbackArenaMatchScript::on(const char* name,
                                  pf::Table (LoopbackArenaMatchScript::*handler)(int, const pf::Table&)) {
  server_.setAnswerer(name, [this, handler](const LoopbackGameServer::Received& request) {
    if (!request.uid) return code(kNotLoggedIn);
    return (this->*handler)(static_cast<int>(*request.uid), request.record);
  });
}

// ---- the match ----

void LoopbackArenaMatchScript::setArena(Arena arena, std::vector<std::vector<Player>> teams,
                                        std::vector<long long> groupIds) {
  // Everything a former match left is dropped, the referees too, so the next use of a table builds
  // a fresh one.
  arena_ = arena;
  members_.clear();
  teams_.clear();
  settled_.clear();
  realTimeSettles_.clear();
  scriptedPayments_.clear();
  watching_.clear();
  winners_.clear();
  referees_.clear();
  running_ = false;
  groupIds_ = groupIds;
  // Ids missing from the list are filled with the team's position: {7} given for three teams
  // becomes 7, 2, 3.
  for (std::size_t team = groupIds_.size(); team < teams.size(); ++team) groupIds_.push_back(static_cast<long long>(team) + 1);
  for (std::size_t team = 0; team < teams.size(); ++team) {
    std::vector<int> uids;
    for (std::size_t seat = 0; seat < teams[team].size(); ++seat) {
      const Player& player = teams[team][seat];
      // The place in the team is the table: the second player of every team sits at table 2. The
      // running gold starts at the player's own and the settlement is empty until his table
      // settles. Uids must differ across the teams, as a repeated one would overwrite the earlier
      // member.
      members_[player.uid] = Member{player, groupIds_[team], static_cast<int>(seat) + 1, player.gold, std::nullopt};
      uids.push_back(player.uid);
    }
    teams_.push_back(uids);
  }
}

// Puts the given team at teamIndex and fills the other places with robots. The robot number moves
// on only for scripted seats, so the uids run without gaps from 9000001. An index outside the
// range of teams leaves the given team out.
void LoopbackArenaMatchScript::setArenaAround(Arena arena, const std::vector<Player>& ownTeam, int teamIndex) {
  std::vector<std::vector<Player>> teams;
  int robot = 9000001;
  for (int team = 0; team < kTeams; ++team) {
    if (team == teamIndex) {
      teams.push_back(ownTeam);
      continue;
    }
    std::vector<Player> scripted;
    for (int seat = 0; seat < kTables; ++seat, ++robot) {
      scripted.push_back({robot, "对手" + std::to_string(robot % 100), 50000, 1000, true, std::nullopt});
    }
    teams.push_back(scripted);
  }
  setArena(arena, teams);
}

std::vector<int> LoopbackArenaMatchScript::teamWith(int uid) const {
  for (const auto& team : teams_) {
    if (std::find(team.begin(), team.end(), uid) != team.end()) return team;
  }
  return {};
}

// Without a sex given, the uid's parity decides, so every record shows the same one: 9000001 gives
// 1.
int LoopbackArenaMatchScript::sexOf(const Player& player) { return player.sex.value_or(player.uid % 2); }

pf::Table LoopbackArenaMatchScript::playerTable(const Member& member) const {
  return {{"uid", member.player.uid},          {"nickname", member.player.nickname},
          {"icon", ""},                        {"sex", sexOf(member.player)},
          {"gold", member.player.gold},        {"arenaPoint", member.player.arenaPoint},
          {"gameId", gameIdOf(member.table)},  {"isRobot", member.player.isRobot}};
}

pf::Table LoopbackArenaMatchScript::matchRecord() const {
  pf::Table players = pf::Table::array();
  // Players are listed team by team. The lookup throws for an unknown uid, which holds because
  // setArena fills teams_ and members_ together.
  for (const auto& team : teams_) {
    for (int uid : team) players.push_back(playerTable(members_.at(uid)));
  }
  pf::Table groups = pf::Table::array();
  for (std::size_t team = 0; team < teams_.size(); ++team) {
    groups.push_back({{"groupId", groupIds_[team]}, {"uids", teams_[team]}});
  }
  return {{"id", arena_.id}, {"roomId", arena_.roomId}, {"base", arena_.base},
          {"matchGold", arena_.matchGold}, {"players", players}, {"groups", groups}};
}

void LoopbackArenaMatchScript::plugInto(LoopbackArenaService& service, Arena arena, int teamIndex) {
  // The service is held by reference and the arena by copy: the service and this script must both
  // live as long as the handler.
  service.setMatchHandler([this, &service, arena, teamIndex](const std::string& teamId) {
    const LoopbackArenaService::Team* team = service.teamById(teamId);
    // An unknown team, an empty one or one with more players than tables starts no match, and its
    // status is left alone.
    if (!team || team->members.empty() || team->members.size() > static_cast<std::size_t>(kTables)) return;
    std::vector<Player> players;
    for (int uid : team->members) {
      const pf::Table record = service.playerTable(uid);
      players.push_back({uid, pf::TableReader::fieldOr(record, "nickname", std::string()),
                         pf::TableReader::fieldOr(record, "gold", 0LL), pf::TableReader::fieldOr(record, "arenaPoint", 0LL),
                         pf::TableReader::fieldOr(record, "isRobot", false), pf::TableReader::fieldAs<int>(record, "sex")});
    }
    // A team short of three that starts matching is given its team-mates by the match.
    for (int mate = kFirstMatchedMate; players.size() < static_cast<std::size_t>(kTables); ++mate) {
      players.push_back({mate, "队友" + std::to_string(mate % 100), 50000, 1000, true, std::nullopt});
    }
    // A copy, so that each match takes the room of its own team without changing the arena plugged
    // in.
    Arena room = arena;
    room.roomId = team->roomId;
    setArenaAround(room, players, teamIndex);
    teamService_ = &service;
    teamId_ = teamId;
    service.setTeamStatus(teamId, LoopbackArenaService::kArenaing);
    // The entry gold goes out as a negative payment. This comes after setArenaAround because pay
    // looks in members_ to leave out the robots, the matched team-mates among them.
    for (const Player& player : players) pay(player.uid, -arena.matchGold);
    pushMatchSucceed();
  });
}

void LoopbackArenaMatchScript::pushMatchSucceed() {
  running_ = true;
  pushToMembers(mj::ON_ARENA_MATCH_GROUP_SUCCEED, matchRecord());
  // The match message is already out; while this is up, the pushAll hook drops whatever the
  // referees push as they start.
  dealing_ = true;
  // Every table plays the variant of the arena's room.
  const int gameType = LoopbackRoundReferee::roomGameType(arena_.roomId);
  for (int table = 1; table <= kTables; ++table) {
    referee(table).start(seatsOf(table), static_cast<int>(gameIdOf(table)), arena_.roomId, gameType);
  }
  dealing_ = false;
}

// ---- the tables ----

std::vector<int> LoopbackArenaMatchScript::seatsOf(int table) const {
  std::vector<int> seats;
  for (const auto& team : teams_) {
    // Tables count from 1, and a team too short for this one has no seat there: two players leave
    // table 3 without them. Seats follow the order of the teams.
    if (static_cast<int>(team.size()) >= table) seats.push_back(team[table - 1]);
  }
  return seats;
}

// The table of a member, or 0 for a uid outside the match; real tables start at 1, so callers test
// for 0.
int LoopbackArenaMatchScript::tableOf(int uid) const {
  const auto found = members_.find(uid);
  return found == members_.end() ? 0 : found->second.table;
}

// Gives the table's referee, building it with its hooks on first use and keeping it until setArena
// clears them. A map keeps its entries in place, so the reference stays good while other tables
// are added.
LoopbackRoundReferee& LoopbackArenaMatchScript::referee(int table) {
  auto found = referees_.find(table);
  if (found != referees_.end()) return found->second;
  LoopbackRoundReferee::Hooks hooks;
  hooks.pushAll = [this, table](const char* name, const std::function<pf::Table(int)>& recordFor) {
    // The players take their tables by restoring them after the match.
    if (dealing_) return;
    for (int uid : seatsOf(table)) {
      if (const auto connection = server_.connectionOf(uid)) server_.pushTo(*connection, name, recordFor(uid));
    }
    // A watcher gets the record made for the player he watches, and so sees the table from that
    // seat.
    for (const auto& [watcher, watched] : watching_) {
      if (tableOf(watched) != table) continue;
      if (const auto connection = server_.connectionOf(watcher)) server_.pushTo(*connection, name, recordFor(watched));
    }
  };
  // The referee plays every seat: the arena's own seats are played for the test.
  hooks.connected = [](int) { return false; };
  hooks.nickname = [this](int uid) {
    const auto found = members_.find(uid);
    return found != members_.end() ? found->second.player.nickname : std::string();
  };
  // A seat is of the sex the match record gave its player: the table and its settlement cards
  // draw the person the match screen and the standings showed.
  hooks.profile = [this](int uid) {
    const auto found = members_.find(uid);
    return found != members_.end() ? pf::Table{{"sex", sexOf(found->second.player)}} : pf::Table::object();
  };
  hooks.isRobot = [this](int uid) {
    const auto found = members_.find(uid);
    // With robotsFlagged_ down the referee takes every seat for a person, while the match record
    // still marks the robots.
    return robotsFlagged_ && found != members_.end() && found->second.player.isRobot;
  };
  // Each seat carries its gold as the table's running payments leave it: a seat without gold
  // would read as broke at the first payment of a Sichuan round and be asked to top up.
  hooks.gold = [this](int uid) {
    const auto found = members_.find(uid);
    return found != members_.end() ? found->second.gold : 0LL;
  };
  hooks.paid = [this, table](const std::map<int, long long>& running) {
    for (const auto& [uid, delta] : withScriptedPayments(table, running)) {
      // The payments are totals since the start of the round, so they are added to the gold the
      // player came with, not to the running gold: 50000 with totals of -200 and then -500 ends at
      // 49500, not 49300.
      const auto found = members_.find(uid);
      if (found != members_.end()) found->second.gold = found->second.player.gold + delta;
    }
  };
  // The end of a round settles the table by itself; the scripted payments are added here because
  // the referee does not know of them.
  hooks.ended = [this, table](const std::map<int, long long>& deltas) {
    settleTable(table, withScriptedPayments(table, deltas));
  };
  return referees_.emplace(table, LoopbackRoundReferee(std::move(hooks))).first->second;
}

void LoopbackArenaMatchScript::playTable(int table) { referee(table).playOn(); }

// Adds the payments made through realTimeSettle to the referee's own: -300 from the referee and
// +500 scripted give +200. A uid the referee did not name starts from 0, and a table without
// scripted payments keeps its deltas.
std::map<int, long long> LoopbackArenaMatchScript::withScriptedPayments(int table, std::map<int, long long> deltas) const {
  const auto scripted = scriptedPayments_.find(table);
  if (scripted == scriptedPayments_.end()) return deltas;
  for (const auto& [uid, delta] : scripted->second) deltas[uid] += delta;
  return deltas;
}

// Stores each seat's result, reports its gold and tells every member. A uid missing from deltas
// changed by 0. Call it once for a table in a match, since every call pays again.
void LoopbackArenaMatchScript::settleTable(int table, const std::map<int, long long>& deltas,
                                           const std::map<int, long long>& goldAfter) {
  pf::Table rows = pf::Table::array();
  for (int uid : seatsOf(table)) {
    Member& member = members_.at(uid);
    const auto delta = deltas.find(uid);
    const long long change = delta == deltas.end() ? 0 : delta->second;
    const auto after = goldAfter.find(uid);
    // A gold given in goldAfter wins over the computed one, even if it does not match the change;
    // otherwise 50000 with -800 gives 49200.
    member.gold = after == goldAfter.end() ? member.player.gold + change : after->second;
    member.settlement = pf::Table{{"uid", uid},
                                  {"deltaGold", change},
                                  {"gold", member.gold},
                                  {"addArenaPoint", change > 0 ? kWinPoints : kLosePoints}};
    // An unchanged seat has winStatus 0, yet it takes the losing points above and is reported
    // below as not won.
    rows.push_back({{"uid", uid}, {"gold", member.gold}, {"deltaGold", change}, {"winStatus", change > 0 ? 1 : change < 0 ? -1 : 0}});
    pay(uid, change);
    if (onRoundEnded_ && !member.player.isRobot) onRoundEnded_(uid, change > 0);
  }
  // Marked before the push, so a client that asks on receiving it finds the table settled: it is
  // in the situation and can no longer be restored or watched.
  settled_.insert(table);
  pushToMembers(mj::ON_ARENA_SEAT_SETTLE, {{"settles", rows}, {"roomstatus", 0}});
}

// Scripts a payment in the middle of a round. Each row maps a uid to its change and the gold to
// show after it; that gold goes only into the message, and the member's own follows at the
// referee's next payment or at the settlement.
void LoopbackArenaMatchScript::realTimeSettle(int table, const std::map<int, std::pair<long long, long long>>& rows,
                                              int action) {
  pf::Table settles = pf::Table::array();
  int winner = 0;
  for (const auto& [uid, row] : rows) {
    settles.push_back({{"uid", uid}, {"deltaGold", row.first}, {"gold", row.second}});
    // With several winners the highest uid is named, as the map runs in rising order; with none it
    // stays 0.
    if (row.first > 0) winner = uid;
  }
  const pf::Table record = {{"uid", winner}, {"action", action}, {"points", {1}}, {"allPoint", 1}, {"settles", settles}};
  // Summed over calls, so that the round's result holds every scripted payment.
  for (const auto& [uid, row] : rows) scriptedPayments_[table][uid] += row.first;
  pf::Table& list = realTimeSettles_[table];
  if (!list.is_array()) list = pf::Table::array();
  list.push_back(record);
  pushToMembers(mj::ON_SEAT_REAL_TIME_SETTLE, record);
}

// The match record with the results of the settled tables. A table still playing is left out, its
// real-time payments too.
pf::Table LoopbackArenaMatchScript::situation() const {
  pf::Table record = matchRecord();
  pf::Table games = pf::Table::array();
  for (int table : settled_) {
    pf::Table settles = pf::Table::array();
    for (int uid : seatsOf(table)) {
      const Member& member = members_.at(uid);
      if (member.settlement) settles.push_back(*member.settlement);
    }
    const auto running = realTimeSettles_.find(table);
    games.push_back({{"gameId", gameIdOf(table)},
                     {"playerSettles", settles},
                     {"realTimeSettles", running == realTimeSettles_.end() ? pf::Table::array() : running->second}});
  }
  record["gameSettle"] = games;
  return record;
}

void LoopbackArenaMatchScript::pushFinalSettle() {
  // The teams whose members won the most gold together share all the entry gold.
  std::vector<long long> totals(teams_.size(), 0);
  for (std::size_t team = 0; team < teams_.size(); ++team) {
    for (int uid : teams_[team]) {
      const auto& settlement = members_.at(uid).settlement;
      // A member whose table has not settled adds nothing to the team's total.
      if (settlement) totals[team] += pf::TableReader::fieldOr(*settlement, "deltaGold", 0LL);
    }
  }
  const long long best = totals.empty() ? 0 : *std::max_element(totals.begin(), totals.end());
  winners_.clear();
  for (std::size_t team = 0; team < teams_.size(); ++team) {
    // Equal totals win together: 300, 300 and -600 make two winners. If no table has settled, all
    // totals are 0 and every team is listed.
    if (totals[team] >= best) winners_.push_back(groupIds_[team]);
  }
  const long long pot = arena_.matchGold * static_cast<long long>(members_.size());
  // Every member's entry gold is in the pot, shared by seat: 1000 from each of nine members is
  // 9000, and two winning teams of three get 1500 a player. The division drops any remainder.
  const long long share = winners_.empty() ? 0 : pot / (static_cast<long long>(winners_.size()) * kTables);
  for (std::size_t team = 0; team < teams_.size(); ++team) {
    const bool won = std::find(winners_.begin(), winners_.end(), groupIds_[team]) != winners_.end();
    for (int uid : teams_[team]) {
      auto& settlement = members_.at(uid).settlement;
      // Written into the stored settlement, so that the record built below carries it. Losers get
      // 0, and a member without a settlement is neither marked nor paid.
      if (settlement) (*settlement)["redEnvelopeGold"] = won ? share : 0;
      if (settlement && won && share > 0) pay(uid, share);
    }
  }
  // The points of the arena are the team's from now on: the level change comes before the end.
  if (const LoopbackArenaService::Team* team = teamService_ ? teamService_->teamById(teamId_) : nullptr) {
    for (int uid : team->members) {
      // The service's team may hold a uid that is not in this match, so membership is checked
      // before the lookup, which would throw.
      const auto& settlement = members_.count(uid) ? members_.at(uid).settlement : std::nullopt;
      if (settlement) teamService_->addArenaPoints(uid, pf::TableReader::fieldOr(*settlement, "addArenaPoint", 0LL));
    }
  }
  const pf::Table record = situation();
  // From here restoring and watching are refused and seat actions go to the earlier answerer, if
  // there is one; the situation can still be asked for.
  running_ = false;
  // Freed before the push, so a client that acts on the settlement finds its team out of the
  // match.
  if (teamService_) teamService_->setTeamStatus(teamId_, LoopbackArenaService::kInit);
  pushToMembers(mj::ON_ARENA_SETTLE, record);
}

// Reports a change of gold, not a balance, to the onGold_ callback. Zero changes and robots are
// skipped; a uid outside the match counts as a person and is reported.
void LoopbackArenaMatchScript::pay(int uid, long long gold) {
  const auto member = members_.find(uid);
  const bool robot = member != members_.end() && member->second.player.isRobot;
  if (gold != 0 && !robot && onGold_) onGold_(uid, gold);
}

void LoopbackArenaMatchScript::pushToMembers(const std::string& name, const pf::Table& record) {
  for (const auto& [uid, member] : members_) {
    // Members without a connection, such as scripted robots, are passed over.
    if (const auto connection = server_.connectionOf(uid)) server_.pushTo(*connection, name, record);
  }
}

void LoopbackArenaMatchScript::pushToTable(int table, const std::string& name, const pf::Table& record) {
  for (const auto& [uid, member] : members_) {
    const auto watched = watching_.find(uid);
    // A member belongs to the table he sits at and to the one he watches; going through the
    // members sends him the message once even when both are the same.
    const bool there = member.table == table || (watched != watching_.end() && tableOf(watched->second) == table);
    if (!there) continue;
    if (const auto connection = server_.connectionOf(uid)) server_.pushTo(*connection, name, record);
  }
}

// The uids come in rising order, since the map is keyed by watcher.
std::vector<int> LoopbackArenaMatchScript::watchersOf(int watched) const {
  std::vector<int> watchers;
  for (const auto& [watcher, target] : watching_) {
    if (target == watched) watchers.push_back(watcher);
  }
  return watchers;
}

// ---- requests ----

pf::Table LoopbackArenaMatchScript::situationRequest(int sender, const pf::Table&) {
  // Membership alone is asked for, not a running match, so a client can still fetch the results
  // after the end.
  if (!members_.count(sender)) return code(kNotInArena);
  pf::Table answer = situation();
  answer["code"] = kOk;
  return answer;
}

// The table of the uid asked for, as that player sees it.
pf::Table LoopbackArenaMatchScript::seatRestore(int sender, const pf::Table& request) {
  // Without a uid the sender's own seat is restored; a watcher names the player he watches. The
  // sender may be any member of the match, whatever his team.
  const int uid = pf::TableReader::fieldOr(request, "uid", sender);
  const int table = tableOf(uid);
  if (!running_ || !members_.count(sender) || table == 0 || settled_.count(table)) return code(kNotInArena);
  return referee(table).restore(uid);
}

pf::Table LoopbackArenaMatchScript::onlook(int sender, const pf::Table& request) {
  const int touid = pf::TableReader::fieldOr(request, "touid", 0);
  const int table = tableOf(touid);
  // A settled table can no longer be watched.
  if (!running_ || !members_.count(sender) || table == 0 || settled_.count(table)) return code(kNotInArena);
  // A sender watches one player at a time, and a new request replaces the former. It is stored
  // before the answer is built, so the uids include the sender and the push below reaches him too.
  watching_[sender] = touid;
  pf::Table answer = {{"code", kOk}, {"uids", watchersOf(touid)}, {"teamstatus", kArenaing}};
  pushToTable(table, mj::ON_ARENA_ONLOOK, {{"fromuid", sender}, {"touid", touid}});
  return answer;
}

pf::Table LoopbackArenaMatchScript::exitOnlook(int sender, const pf::Table&) {
  const auto found = watching_.find(sender);
  if (found == watching_.end()) return code(kNotInArena);
  // Read before the erase, which makes the iterator invalid. After it the sender gets the push
  // only if he sits at that table himself.
  const int table = tableOf(found->second);
  watching_.erase(found);
  pushToTable(table, mj::ON_ARENA_EXIT_ONLOOK, {{"uid", sender}});
  return {{"code", kOk}, {"teamstatus", running_ ? kArenaing : 0}};
}

pf::Table LoopbackArenaMatchScript::onlookList(int sender, const pf::Table& request) {
  if (!members_.count(sender)) return code(kNotInArena);
  return {{"code", kOk}, {"uids", watchersOf(pf::TableReader::fieldOr(request, "uid", sender))}};
}

pf::Table LoopbackArenaMatchScript::seatChat(int sender, const pf::Table& request) {
  // The chat goes to the table the sender sits at, even while he watches another, and reaches
  // those watching there.
  const int table = tableOf(sender);
  if (table == 0) return code(kNotInArena);
  pushToTable(table, mj::ON_ARENA_SEAT_CHAT, {{"uid", sender}, {"content", pf::TableReader::field(request, "content")}});
  return code(kOk);
}

}  // namespace testsupport
