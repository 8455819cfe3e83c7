#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/base/Table.h"
#include "support/hall/LoopbackGameServer.h"
#include "support/hall/LoopbackRoundReferee.h"

namespace testsupport {

// The private-room side of the loopback game server, as a real server would keep it: rooms keyed
// by their host's uid with room numbers, every player's own room, card friends, desk positions and
// onlookers, the room's status through a series, hearts, owed gold, and the pushes to each member
// that has a connection. The sender of a request is the player its connection authenticated as;
// uids named in the request's fields (fromuid, uid, roomuid) never stand for him. Requests only a
// host may make (moving players, muting, series settings, finishing the series) are refused with
// kNotHost from anybody else.
//
// The hall's side: own-room info with the first-use gift, card-friend lists with each friend's
// presence (online and status as the server stores them, or as a test sets them), room search
// (refused with fail 1 when the host lets no stranger apply, fail 2 when the searcher's card-friend
// list is full), game records, payback and hearts; and the hall's pushes: a room's head count to its
// host, a player's presence to his card friends, a deletion to the friend deleted. A player who owes
// gold is refused every entry but as an onlooker (OWE_GOLD) until he pays it back. A player whose
// connection drops is away: his room and his card friends hear him offline, and online again when
// he logs in again.
//
// Scripted players have no connection: the test moves them (enter, leave, ready, confirm, answer a
// hand view) and they act through the same rules as the connected player.
//
// Money rules: a series whose hearts the payer cannot cover is refused with LACK_HEART (the host's
// setting when he pays for all four seats, a player's agreement when each pays his share), unless
// his auto-pay is on and his diamonds buy the missing hearts at two a heart. Between games a ready
// is refused with OWE_GOLD while the player owes gold, and with GOLD_MISMATCHING when his gold less
// his debt is under the minimum a test gave the series' room.
//
// A started game is played by the room's round referee, in the game type of the series' room,
// over the seat messages (the start, the numbered last actions, the void suits, auto-play, the own
// seat's actions and restores) and ends with the settle push. A seat message from a player in no
// private room goes on to the answerer the message had before this service.
class LoopbackPrivateRoomService {
 public:
  static constexpr int kNotLoggedIn = 401;
  static constexpr int kNotHost = 403;
  static constexpr int kHeartPlay = 1;
  static constexpr int kHeartOnlook = 2;
  static constexpr int kMaxCardFriend = 20;

  explicit LoopbackPrivateRoomService(LoopbackGameServer& server);

  // ---- players ----
  void addPlayer(int uid, const std::string& nickname, long long gold, long long owe = 0, int heart = 10);
  // kFemale (0) or kMale (1); a player is female until told. Every record of him carries it: his
  // seat, his card-friend row, his invitations, the room search and the series' records.
  void setSex(int uid, int sex);
  void makeFriends(int a, int b);
  bool areFriends(int a, int b) const;
  int roomNumberOf(int host);
  // The room's state as the server keeps it; none when the host's room was never opened.
  std::optional<int> statusOf(int host) const;
  std::optional<int> positionOf(int host, int uid) const;
  // Whether the player is in a room, seated or watching.
  bool isInARoom(int uid) const;
  bool isSilenced(int host, int uid) const;
  std::optional<long long> goldOf(int uid) const;
  std::optional<long long> oweOf(int uid) const;
  void setGold(int uid, long long gold);
  void setOwe(int uid, long long owe);
  void setGift(int uid, int hearts);
  void setApplyFriendAuth(int uid, int auth);
  void setHeart(int uid, int hearts);
  std::optional<int> heartOf(int uid) const;
  void setDiamond(int uid, long long diamonds);
  void setAutopay(int uid, bool autopay);
  std::optional<bool> autopayOf(int uid) const;
  // The hearts a game costs each paying seat, and the series lengths offered (the private config).
  void setPlayCost(int hearts);
  void setRoundOptions(const std::vector<int>& counts);
  // The gold a player needs for the next game of a series in that room.
  void setRoomMinimum(int roomId, long long gold);
  // The series setting of the host's room as the server keeps it (empty before the first).
  pf::Table settingOf(int host) const;
  // Sets what the server stores of the player's presence and pushes it to his connected card friends.
  void setPresence(int uid, bool online, int status);
  // A room's state and head count as a test wants them (members are not moved).
  void setRoomState(int host, int status, int people);
  void addRecord(int uid, const pf::Table& record);

  // ---- pushes a test starts ----
  void pushPlayerNumber(int host);
  void pushGold(int uid);
  // Told each new total of a player's gold, diamonds or hearts that the rooms changed (a game's
  // settlement, a series' hearts, a payback, a hand view), after it was pushed to him.
  void setOnBalance(std::function<void(int uid, int itemId, long long total)> onBalance) { onBalance_ = std::move(onBalance); }

  // ---- scripted players ----
  int enter(int uid, int host, int position = 0);
  int leave(int uid);
  int ready(int uid);
  int confirmSeries(int uid, bool confirm);
  // A scripted player's standing answer to every series setting pushed to his room: he agrees or
  // refuses at once; none leaves him to the test.
  void scriptAnswer(int uid, std::optional<bool> agree);
  int setSeries(int host, int roundNum, int roomId, int payType = 0);
  int applyHandCard(int onlooker, int seated);
  int answerHandCard(int seated, int onlooker, bool confirm);
  int movePlayer(int sender, int touid, int position);
  int silence(int sender, int touid, bool silent);
  int invite(int host, int touid, int position = 0);
  int finishSeries(int host);
  // Ends the running game of the host's room with these rows ({uid, gold delta}).
  void settle(int host, const std::map<int, long long>& deltas);
  // The referee of the host's room plays on (after the tables have dealt).
  void playRound(int host) { refereeFor(host).playOn(); }
  // The referee of the host's room's games; none before its first game.
  const LoopbackRoundReferee* refereeOf(int host) const;

 private:
  struct Member {
    int uid = 0;
    int position = 0;  // 1-4 desk, 5 onlooker
    bool atroom = true;
    bool ready = false;
    bool silence = false;
  };
  struct Room {
    int host = 0;
    int rid = 0;
    int status = 0;  // kFirstTime until the host first enters
    std::optional<int> people;  // set by a test, else the members counted
    std::vector<Member> members;
    pf::Table setting = pf::Table::object();
    int roundId = 0;
    int gameId = 0;
    std::map<int, std::vector<int>> rejects;  // onlooker -> seated players who refused him
    std::map<int, int> onlook;                // onlooker -> seated player he may see
  };
  struct Player {
    int uid = 0;
    std::string nickname;
    int sex = 0;
    long long gold = 0;
    long long owe = 0;
    int heart = 0;
    int applyFriendAuth = 0;
    int enterRoomAuth = 0;
    bool autopay = true;
    long long diamond = 0;
    std::optional<bool> answer;  // a scripted player's standing answer to settings
    std::optional<int> gift;
    std::optional<std::pair<bool, int>> presence;  // online, status
    pf::Table records = pf::Table::array();
  };
  using Received = LoopbackGameServer::Received;
  using Handler = pf::Table (LoopbackPrivateRoomService::*)(int sender, const pf::Table& request);

  void on(const char* name, Handler handler);
  Room& roomOf(int host);
  Room* roomWith(int uid);
  Member* memberOf(Room& room, int uid);
  Player& player(int uid);
  pf::Table playerTable(const Room& room, const Member& member);
  pf::Table roomTable(Room& room);
  int peopleIn(const Room& room) const;
  pf::Table friendTable(int uid);
  void pushToRoom(const Room& room, const std::string& name, const pf::Table& record);
  void pushToPlayer(int uid, const std::string& name, const pf::Table& record);
  // A new total of the player's, pushed to him as the items push ({id, count, add}).
  void balanceChanged(int uid, int itemId, long long total, long long add);
  int freeDeskPosition(const Room& room) const;
  bool allSeatedReady(const Room& room) const;
  void startGame(Room& room);
  void removeMember(Room& room, int uid);
  static pf::Table code(int value) { return {{"code", value}}; }
  // Whether the player can pay these hearts, buying the missing ones with diamonds when auto-pay is on.
  bool canPayHearts(const Player& p, long long hearts) const;
  // The code that refuses a ready between games, or none.
  std::optional<int> readyRefusal(const Room& room, const Player& p) const;
  void answerSetting(Room& room);

  pf::Table config(int sender, const pf::Table& request);
  pf::Table selfInfo(int sender, const pf::Table& request);
  pf::Table enterRoom(int sender, const pf::Table& request);
  pf::Table exitRoom(int sender, const pf::Table& request);
  pf::Table settingRoom(int sender, const pf::Table& request);
  pf::Table settingGameInfo(int sender, const pf::Table& request);
  pf::Table defaultSetting(int sender, const pf::Table& request);
  pf::Table dealSetting(int sender, const pf::Table& request);
  pf::Table inviteEnterRoom(int sender, const pf::Table& request);
  pf::Table dealInviteEnterRoom(int sender, const pf::Table& request);
  pf::Table setPlayerPosition(int sender, const pf::Table& request);
  pf::Table applyHandCardRequest(int sender, const pf::Table& request);
  pf::Table dealApplyHandCard(int sender, const pf::Table& request);
  pf::Table applyCardFriend(int sender, const pf::Table& request);
  pf::Table dealApplyCardFriend(int sender, const pf::Table& request);
  pf::Table delCardFriend(int sender, const pf::Table& request);
  pf::Table cardFriendList(int sender, const pf::Table& request);
  pf::Table finishTurn(int sender, const pf::Table& request);
  pf::Table makeSilence(int sender, const pf::Table& request);
  pf::Table gameRecord(int sender, const pf::Table& request);
  pf::Table recordDetail(int sender, const pf::Table& request);
  pf::Table heartInfo(int sender, const pf::Table& request);
  pf::Table chat(int sender, const pf::Table& request);
  pf::Table payback(int sender, const pf::Table& request);
  pf::Table readyRequest(int sender, const pf::Table& request);
  pf::Table searchRoom(int sender, const pf::Table& request);
  LoopbackRoundReferee& refereeFor(int host);

  LoopbackGameServer& server_;
  std::map<int, Player> players_;
  std::map<int, Room> rooms_;  // by host uid
  std::map<int, std::set<int>> friends_;
  std::map<int, LoopbackRoundReferee> referees_;  // by host uid
  int playCost_ = kHeartPlay;
  std::vector<int> roundOptions_ = {4, 8};
  std::map<int, long long> roomMinimums_;
  std::function<void(int, int, long long)> onBalance_;
  int nextRid_ = 800001;
  int nextGameId_ = 9001;

  // ==== the series: its hearts, its end and its records (LoopbackPrivateRoomSeries.cpp) ====
 public:
  // The host whose room has this number; none for a number no room has.
  std::optional<int> hostOfRoom(int rid) const;
  // The host of the room the player is in; none outside every room.
  std::optional<int> roomHostOf(int uid);
  std::optional<bool> isReady(int host, int uid) const;
  // The record of the host's running series as its detail answer gives it; none before the first
  // game of a series and after its end.
  std::optional<pf::Table> runningSeriesOf(int host) const;
  // The games the player finished, newest first, as his record list gives them.
  const pf::Table& recordsOf(int uid) { return player(uid).records; }
  // The clock of the records' times (seconds since the epoch); the system clock unless set.
  void setClock(std::function<long long()> clock) { clock_ = std::move(clock); }

 private:
  // Hearts are charged once a series, when its first game starts: the host pays for the four
  // seats when he pays for all, else every seated player pays his share.
  void chargeHearts(const Room& room);
  // Each settled game adds a round to its series' record: every seat's gold won, in desk order.
  void recordRound(const Room& room, const std::map<int, long long>& deltas);
  // The series is over (its last game settled, or the host finished it): every seated player's
  // list gets its record.
  void endSeries(const Room& room);
  // The state of a room with no series under way: the host sets up the next series once the desk
  // is full (all four in the room), else it waits for players.
  int idleStatus(const Room& room) const;
  // Applies idleStatus when no series is under way.
  void updateIdleStatus(Room& room);
  pf::Table roundPlayer(int uid, long long gold);
  long long now() const;

  std::map<int, pf::Table> series_;  // by gameId: the record of the series so far
  std::function<long long()> clock_;

  // ==== the game at the desk: its referee and settlement (LoopbackPrivateRoomTable.cpp) ====
  void initTable();
  void onSeat(const char* name, Handler handler);
  // The referee of the room the player is in; none outside every room.
  LoopbackRoundReferee* refereeWith(int uid);
  pf::Table seatAction(int sender, const pf::Table& request);
  pf::Table seatRestore(int sender, const pf::Table& request);
  pf::Table seatHost(int sender, const pf::Table& request);
  pf::Table seatNohost(int sender, const pf::Table& request);
  pf::Table seatLack(int sender, const pf::Table& request);
  void pushRunningGold(const Room& room, const std::map<int, long long>& running);

  // ==== invitations and applications (LoopbackPrivateRoomInvites.cpp) ====
 public:
  // The answer to an application or an invitation nobody is waiting for.
  static constexpr int kNothingToAnswer = 404;
  // The applications waiting for the host's answer, oldest first: {fromuid, type, content}.
  std::vector<pf::Table> applicationsTo(int host) const;
  // A scripted host answers that player's application as the client does: a friend when he
  // agrees, the way into his room too when the application was one to enter it.
  int answerApplication(int host, int applicant, bool agree);
  // A scripted player applies to the host: type 0 to become his card friend, 1 to enter his room too.
  int apply(int applicant, int host, const std::string& content, int type);

 private:
  // Only an application that was made can be answered, and only once: nobody makes himself
  // another player's card friend by answering an application he never got.
  void keepApplication(int applicant, int host, const pf::Table& request);
  bool takeApplication(int applicant, int host);
  // The same for invitations: an acceptance reaches a host only after his invitation.
  void keepInvitation(int host, int guest);
  bool takeInvitation(int host, int guest);

  std::map<int, std::vector<pf::Table>> applications_;  // by host
  std::map<int, std::set<int>> invitations_;            // by guest: the hosts who invited him

  // ==== who is away: dropped connections and their return (LoopbackPrivateRoomPresence.cpp) ====
 public:
  // A player whose last connection closed since he logged in: his seat shows him offline until he
  // authenticates again.
  bool isAway(int uid) const { return away_.count(uid) != 0; }

 private:
  void initPresence();
  // His room and his card friends hear the change ({uid, online, status}), each once.
  void onPresence(int uid, bool online);
  // What the server stores of a player's presence: {online, status}.
  std::pair<bool, int> presenceOf(int uid);

  std::set<int> away_;
  std::shared_ptr<const LoopbackPresence::Listener> presenceListener_;

  // ==== hand views and voice clips (LoopbackPrivateRoomHandView.cpp) ====
 public:
  // The largest clip relayed; a larger one is refused.
  static constexpr std::size_t kMaxClipBytes = 256 * 1024;
  // A scripted player's clip, relayed to the others in his room as a connected player's would be.
  int speak(int uid, int seconds, const std::string& content);
  // The hand views asked and not answered yet: onlooker -> seated player.
  std::map<int, int> pendingHandViewsOf(int host) const;

 private:
  struct HandViewRequest {
    int seated = 0;
    int gameId = 0;  // the series and its game
    int roundId = 0;
  };
  void initHandViewAndVoice();
  pf::Table privateSpeech(int sender, const pf::Table& request);
  // host -> onlooker -> his open request
  std::map<int, std::map<int, HandViewRequest>> handViewRequests_;
};

}  // namespace testsupport
