/*
 * Answers the private-room requests from memory, with rooms keyed by their host and players by
 * uid. A request reaches its handler through the answerer that on() registers; the handler changes
 * the shared maps, pushes the change to the players concerned and returns the direct answer. The
 * scripted-player methods call the same handlers with a request they build, so a test player
 * without a connection meets the same rules as a client. A series goes from settingGameInfo
 * through the dealSetting answers to startGame, then from game to game through readyRequest, and
 * finishTurn lets the host end it.
 */
#include "support/hall/LoopbackPrivateRoomService.h"

#include <algorithm>

#include "services/configs/ItemIdConfig.h"
#include "services/configs/PrivateHallConfig.h"
#include "services/network/NetCode.h"
#include "services/network/ProtoConfig.h"
#include "platform/base/TableReader.h"

namespace testsupport {

namespace {

using mj::PrivateRoomStatus;
using pf::TableReader;

// A room keeps its status as the plain number that is sent to clients, so the enum is converted
// for comparing and storing.
constexpr int st(PrivateRoomStatus status) { return static_cast<int>(status); }
// Position 1 is the host's, 2 to 4 are the other desk seats, and 5 marks an onlooker, which
// several members can be at once.
constexpr int kWatch = 5;
constexpr int kOk = 200;

// A missing field reads as 0, and 0 has a meaning in places: position 0 leaves the seat to the
// server, and payType 0 makes the host pay for all.
int field(const pf::Table& request, const char* key) { return TableReader::fieldOr(request, key, 0); }
// A missing flag reads as false, so an answer without "confirm" counts as a no.
bool flag(const pf::Table& request, const char* key) { return TableReader::fieldOr(request, key, false); }

}  // namespace

// The server is held by reference and has to outlive the service. Each on() call ties one request
// name to one method; initPresence also subscribes to players connecting and dropping.
LoopbackPrivateRoomService::LoopbackPrivateRoomService(LoopbackGameServer& server) : server_(server) {
  on(mj::REQUEST_PRIVATE_CONFIG, &LoopbackPrivateRoomService::config);
  on(mj::REQUEST_PRIVATE_SELF_INFO, &LoopbackPrivateRoomService::selfInfo);
  on(mj::REQUEST_PRIVATE_ENTER_ROOM, &LoopbackPrivateRoomService::enterRoom);
  on(mj::REQUEST_PRIVATE_EXIT_ROOM, &LoopbackPrivateRoomService::exitRoom);
  on(mj::REQUEST_PRIVATE_SETTING_ROOM, &LoopbackPrivateRoomService::settingRoom);
  on(mj::REQUEST_PRIVATE_SETTING_GAME_INFO, &LoopbackPrivateRoomService::settingGameInfo);
  on(mj::REQUEST_PRIVATE_GET_DEFAULT_SETTING_INFO, &LoopbackPrivateRoomService::defaultSetting);
  on(mj::REQUEST_PRIVATE_DEAL_SETTING_GAME, &LoopbackPrivateRoomService::dealSetting);
  on(mj::REQUEST_PRIVATE_INVITE_ENTER_ROOM, &LoopbackPrivateRoomService::inviteEnterRoom);
  on(mj::REQUEST_PRIVATE_DEAL_INVITE_ENTER_ROOM, &LoopbackPrivateRoomService::dealInviteEnterRoom);
  on(mj::REQUEST_PRIVATE_SET_PLAYER_POSITION, &LoopbackPrivateRoomService::setPlayerPosition);
  on(mj::REQUEST_PRIVATE_APPLY_HAND_CARD, &LoopbackPrivateRoomService::applyHandCardRequest);
  on(mj::REQUEST_PRIVATE_DEAL_APPLY_HAND_CARD, &LoopbackPrivateRoomService::dealApplyHandCard);
  on(mj::REQUEST_PRIVATE_APPLY_CARD_FRIEND, &LoopbackPrivateRoomService::applyCardFriend);
  on(mj::REQUEST_PRIVATE_DEAL_APPLY_CARD_FRIEND, &LoopbackPrivateRoomService::dealApplyCardFriend);
  on(mj::REQUEST_PRIVATE_DEL_CARD_FRIEND, &LoopbackPrivateRoomService::delCardFriend);
  on(mj::REQUEST_CARD_FRIEND_LIST, &LoopbackPrivateRoomService::cardFriendList);
  on(mj::REQUEST_PRIVATE_FINISH_TURN, &LoopbackPrivateRoomService::finishTurn);
  on(mj::REQUEST_PRIVATE_MAKE_SILENCE, &LoopbackPrivateRoomService::makeSilence);
  on(mj::REQUEST_PRIVATE_GAME_RECORD, &LoopbackPrivateRoomService::gameRecord);
  on(mj::REQUEST_PRIVATE_RECORD_DETAIL, &LoopbackPrivateRoomService::recordDetail);
  on(mj::REQUEST_PRIVATE_HEART_INFO, &LoopbackPrivateRoomService::heartInfo);
  on(mj::REQUSET_PRIVATE_CHAT, &LoopbackPrivateRoomService::chat);
  initHandViewAndVoice();
  on(mj::REQUSET_PRIVATE_PAYBACK, &LoopbackPrivateRoomService::payback);
  on(mj::REQUSET_PRIVATE_READY, &LoopbackPrivateRoomService::readyRequest);
  on(mj::REQUSET_PRIVATE_SEARCH_ROOM, &LoopbackPrivateRoomService::searchRoom);
  initTable();
  initPresence();
}

// Wraps a method as the server's answerer for one request name. The sender is request.uid, not a
// field of the record, so a handler knows whose room and balance it works on whatever the record
// names.
void LoopbackPrivateRoomService::on(const char* name, Handler handler) {
  server_.setAnswerer(name, [this, handler](const Received& request) {
    // Without a uid no handler runs, as player() would otherwise create an entry for nobody.
    if (!request.uid) return code(kNotLoggedIn);
    return (this->*handler)(static_cast<int>(*request.uid), request.record);
  });
}

// ---- state ----

void LoopbackPrivateRoomService::addPlayer(int uid, const std::string& nickname, long long gold, long long owe,
                                            int heart) {
  // Adding a known uid again overwrites these four fields and leaves his diamonds, permissions and
  // records as they were.
  Player& p = player(uid);
  p.nickname = nickname;
  p.gold = gold;
  p.owe = owe;
  p.heart = heart;
}

void LoopbackPrivateRoomService::setSex(int uid, int sex) { player(uid).sex = sex; }

// Finds the player or creates him with defaults, so a uid that is merely named in a request gets
// an entry too. The uid is written on each call because a fresh map entry does not know its key.
LoopbackPrivateRoomService::Player& LoopbackPrivateRoomService::player(int uid) {
  Player& p = players_[uid];
  p.uid = uid;
  return p;
}

// Stored on both sides, so areFriends can look at one side alone; whoever ends a friendship has to
// erase both.
void LoopbackPrivateRoomService::makeFriends(int a, int b) {
  friends_[a].insert(b);
  friends_[b].insert(a);
}

bool LoopbackPrivateRoomService::areFriends(int a, int b) const {
  auto it = friends_.find(a);
  return it != friends_.end() && it->second.count(b) != 0;
}

// A rid of 0 shows that this lookup has just created the room, which then gets its host and the
// next number. Later calls find the rid set and leave it alone, so the host's room number stays
// the same.
LoopbackPrivateRoomService::Room& LoopbackPrivateRoomService::roomOf(int host) {
  Room& room = rooms_[host];
  if (room.rid == 0) {
    room.host = host;
    room.rid = nextRid_++;
  }
  return room;
}

// Asking for the number creates the room if need be, after which statusOf finds one too.
int LoopbackPrivateRoomService::roomNumberOf(int host) { return roomOf(host).rid; }

// Goes by membership, not by presence: a player who left a running game is still found, since his
// seat waits for him with atroom false.
LoopbackPrivateRoomService::Room* LoopbackPrivateRoomService::roomWith(int uid) {
  for (auto& [host, room] : rooms_) {
    if (memberOf(room, uid)) return &room;
  }
  return nullptr;
}

// The pointer leads into the room's member list, so it must not be used after a member is added or
// removed.
LoopbackPrivateRoomService::Member* LoopbackPrivateRoomService::memberOf(Room& room, int uid) {
  for (auto& member : room.members) {
    if (member.uid == uid) return &member;
  }
  return nullptr;
}

std::optional<int> LoopbackPrivateRoomService::statusOf(int host) const {
  auto it = rooms_.find(host);
  if (it == rooms_.end()) return std::nullopt;
  return it->second.status;
}

bool LoopbackPrivateRoomService::isInARoom(int uid) const {
  // roomWith is not const because it hands out a room that can be changed. Here only the null
  // check is used, so the cast changes nothing.
  return const_cast<LoopbackPrivateRoomService*>(this)->roomWith(uid) != nullptr;
}

// None stands both for a host without a room and for a uid that is no member, which keeps either
// apart from a real position.
std::optional<int> LoopbackPrivateRoomService::positionOf(int host, int uid) const {
  auto it = rooms_.find(host);
  if (it == rooms_.end()) return std::nullopt;
  for (const auto& member : it->second.members) {
    if (member.uid == uid) return member.position;
  }
  return std::nullopt;
}

// Unlike positionOf, an unknown room or member simply reads as not silenced.
bool LoopbackPrivateRoomService::isSilenced(int host, int uid) const {
  auto it = rooms_.find(host);
  if (it == rooms_.end()) return false;
  for (const auto& member : it->second.members) {
    if (member.uid == uid) return member.silence;
  }
  return false;
}

// Looks up with find rather than player(), so asking about an unknown uid gives none and does not
// create him.
std::optional<long long> LoopbackPrivateRoomService::goldOf(int uid) const {
  auto it = players_.find(uid);
  if (it == players_.end()) return std::nullopt;
  return it->second.gold;
}

std::optional<long long> LoopbackPrivateRoomService::oweOf(int uid) const {
  auto it = players_.find(uid);
  if (it == players_.end()) return std::nullopt;
  return it->second.owe;
}

// These setters change the stored value and push nothing; a client learns of it from the next
// answer or push that carries the value.
void LoopbackPrivateRoomService::setGold(int uid, long long gold) { player(uid).gold = gold; }
void LoopbackPrivateRoomService::setOwe(int uid, long long owe) { player(uid).owe = owe; }
void LoopbackPrivateRoomService::setGift(int uid, int hearts) { player(uid).gift = hearts; }
void LoopbackPrivateRoomService::setApplyFriendAuth(int uid, int auth) { player(uid).applyFriendAuth = auth; }

void LoopbackPrivateRoomService::setHeart(int uid, int hearts) { player(uid).heart = hearts; }
void LoopbackPrivateRoomService::setDiamond(int uid, long long diamonds) { player(uid).diamond = diamonds; }
void LoopbackPrivateRoomService::setAutopay(int uid, bool autopay) { player(uid).autopay = autopay; }
void LoopbackPrivateRoomService::setPlayCost(int hearts) { playCost_ = hearts; }
void LoopbackPrivateRoomService::setRoundOptions(const std::vector<int>& counts) { roundOptions_ = counts; }
void LoopbackPrivateRoomService::setRoomMinimum(int roomId, long long gold) { roomMinimums_[roomId] = gold; }
// The standing answer is given by answerSetting when a series is proposed. With none the player
// stays silent, and the test can answer through confirmSeries.
void LoopbackPrivateRoomService::scriptAnswer(int uid, std::optional<bool> agree) { player(uid).answer = agree; }

std::optional<int> LoopbackPrivateRoomService::heartOf(int uid) const {
  auto it = players_.find(uid);
  if (it == players_.end()) return std::nullopt;
  return it->second.heart;
}

std::optional<bool> LoopbackPrivateRoomService::autopayOf(int uid) const {
  auto it = players_.find(uid);
  if (it == players_.end()) return std::nullopt;
  return it->second.autopay;
}

pf::Table LoopbackPrivateRoomService::settingOf(int host) const {
  auto it = rooms_.find(host);
  return it == rooms_.end() ? pf::Table::object() : it->second.setting;
}

// Missing hearts can be covered with diamonds at two a heart, but only with auto-pay on. With 10
// hearts, a cost of 16 leaves 6 missing and needs 12 diamonds. chargeHearts relies on this check
// having been made.
bool LoopbackPrivateRoomService::canPayHearts(const Player& p, long long hearts) const {
  const long long missing = hearts - p.heart;
  return missing <= 0 || (p.autopay && p.diamond >= 2 * missing);
}

// Gives the refusal code, or none when the player may get ready. Debt and the room's minimum gold
// matter only between two games; coming back to a paused game is not refused for them.
std::optional<int> LoopbackPrivateRoomService::readyRefusal(const Room& room, const Player& p) const {
  const bool between = room.status == st(PrivateRoomStatus::kRoundOver) || room.status == st(PrivateRoomStatus::kRoundOverPause);
  if (!between) return std::nullopt;
  if (p.owe > 0) return mj::NetCode::PRIVATE::OWE_GOLD;
  const auto minimum = roomMinimums_.find(field(room.setting, "roomId"));
  // A roomId for which no minimum was set turns nobody away.
  if (minimum != roomMinimums_.end() && p.gold - p.owe < minimum->second) return mj::NetCode::PRIVATE::GOLD_MISMATCHING;
  return std::nullopt;
}

// Scripted players (no connection) with a standing answer give it, in seat order.
void LoopbackPrivateRoomService::answerSetting(Room& room) {
  // Gathered before any answer is given, since dealSetting changes the ready flags and may start
  // the game, which should not happen in the middle of the walk over the members.
  std::vector<std::pair<int, bool>> answers;
  for (const auto& member : room.members) {
    const Player& p = player(member.uid);
    if (member.uid == room.host || member.position == kWatch || !p.answer || server_.connectionOf(member.uid)) continue;
    answers.emplace_back(member.uid, *p.answer);
  }
  // After a no the status is no longer kComfirm, so the remaining answers get ROOM_STATUS_ERROR
  // and change nothing.
  for (const auto& [uid, agree] : answers) dealSetting(uid, {{"confirm", agree}});
}

// Overrides what presenceOf would work out from the connection and the room, except that a player
// who is away still shows as offline. The push goes to his card friends.
void LoopbackPrivateRoomService::setPresence(int uid, bool online, int status) {
  player(uid).presence = std::make_pair(online, status);
  for (int other : friends_[uid]) {
    pushToPlayer(other, mj::ON_PRIVATE_PLAYER_STATUS, {{"uid", uid}, {"online", online}, {"status", status}});
  }
}

// Forces a state without needing members to match it. The given count then takes the place of the
// member count in peopleIn, while a forced kWait or kSetting can be worked out anew at the next
// enter, leave or move.
void LoopbackPrivateRoomService::setRoomState(int host, int status, int people) {
  Room& room = roomOf(host);
  room.status = status;
  room.people = people;
}

// Appends, whereas endSeries inserts at the front, so records should be added newest first to keep
// one order.
void LoopbackPrivateRoomService::addRecord(int uid, const pf::Table& record) { player(uid).records.push_back(record); }

// Without a forced count, onlookers count as well, and so do seated players whose place is kept
// while they are out.
int LoopbackPrivateRoomService::peopleIn(const Room& room) const {
  return room.people.value_or(static_cast<int>(room.members.size()));
}

void LoopbackPrivateRoomService::pushPlayerNumber(int host) {
  pushToPlayer(host, mj::ON_PRIVATE_PLAYER_NUMBER, {{"number", peopleIn(roomOf(host))}});
}

void LoopbackPrivateRoomService::pushGold(int uid) {
  const Player& p = player(uid);
  pushToPlayer(uid, mj::ON_USER_GOLD, {{"uid", uid}, {"gold", p.gold}, {"owe", p.owe}, {"diamond", p.diamond}});
}

// Builds what clients see of one member. Online comes from isAway alone, so a presence set by
// setPresence shows in the friend list but not here.
pf::Table LoopbackPrivateRoomService::playerTable(const Room& room, const Member& member) {
  const Player& p = player(member.uid);
  pf::Table table = {{"uid", p.uid},          {"nickname", p.nickname},      {"sex", p.sex},
                     {"gold", p.gold},        {"owe", p.owe},                {"position", member.position},
                     {"atroom", member.atroom}, {"ready", member.ready},      {"silence", member.silence},
                     {"online", !isAway(member.uid)}, {"status", member.position == kWatch ? 2 : 1}};
  auto onlook = room.onlook.find(member.uid);
  // Present only once a hand view was granted; it names the seated player whose tiles this
  // onlooker may see.
  if (onlook != room.onlook.end()) table["onlookUid"] = onlook->second;
  // rejects is keyed by the onlooker and lists who refused him; this turns it round. If player 5
  // refused onlookers 20 and 21, the table of 5 lists 20 and 21.
  pf::Table refused = pf::Table::array();
  for (const auto& [onlooker, refusers] : room.rejects) {
    if (std::find(refusers.begin(), refusers.end(), member.uid) != refusers.end()) refused.push_back(onlooker);
  }
  if (!refused.empty()) table["rejectlist"] = refused;
  return table;
}

// The uid is the host's. The players come in the order of the member list, not of the seats, so a
// reader has to go by each one's position.
pf::Table LoopbackPrivateRoomService::roomTable(Room& room) {
  pf::Table list = pf::Table::array();
  for (const auto& member : room.members) list.push_back(playerTable(room, member));
  return {{"uid", room.host},         {"rid", room.rid},         {"status", room.status},
          {"playerList", list},       {"roundId", room.roundId}, {"gameId", room.gameId},
          {"setting", room.setting}};
}

void LoopbackPrivateRoomService::pushToPlayer(int uid, const std::string& name, const pf::Table& record) {
  // A scripted player has no connection, so a push to him ends here and callers need not tell him
  // from a client.
  if (const auto connection = server_.connectionOf(uid)) server_.pushTo(*connection, name, record);
}

// The total is the balance after the change and add the signed difference: paying 30 of 100 gold
// sends count 70 and add -30. The caller therefore updates the player first. onBalance_ runs even
// for a player without a connection.
void LoopbackPrivateRoomService::balanceChanged(int uid, int itemId, long long total, long long add) {
  pushToPlayer(uid, mj::ON_USER_ITEMS, {{"uid", uid}, {"items", pf::Table::array({{{"id", itemId}, {"count", total}, {"add", add}}})}});
  if (onBalance_) onBalance_(uid, itemId, total);
}

// Reaches the members as they are at the call, the sender included. Somebody already removed hears
// nothing, which is why exitRoom tells him separately.
void LoopbackPrivateRoomService::pushToRoom(const Room& room, const std::string& name, const pf::Table& record) {
  for (const auto& member : room.members) pushToPlayer(member.uid, name, record);
}

// Gives the lowest desk seat that no member holds. Seat 1 is left out because it is the host's.
// With 2 and 3 taken the result is 4; with all three taken it is 5, so the player watches. A
// member who stepped out of a game still holds his seat.
int LoopbackPrivateRoomService::freeDeskPosition(const Room& room) const {
  for (int position = 2; position <= 4; ++position) {
    const bool taken = std::any_of(room.members.begin(), room.members.end(),
                                   [position](const Member& m) { return m.position == position; });
    if (!taken) return position;
  }
  return kWatch;
}

// Needs four seated members, each ready and at the room. Three ready players are not enough, a
// seated player who stepped out holds the others up, and onlookers do not matter.
bool LoopbackPrivateRoomService::allSeatedReady(const Room& room) const {
  int seated = 0;
  for (const auto& member : room.members) {
    if (member.position == kWatch) continue;
    ++seated;
    if (!member.ready || !member.atroom) return false;
  }
  return seated == 4;
}

void LoopbackPrivateRoomService::removeMember(Room& room, int uid) {
  room.members.erase(std::remove_if(room.members.begin(), room.members.end(), [uid](const Member& m) { return m.uid == uid; }),
                     room.members.end());
}

// ---- scripted players ----

int LoopbackPrivateRoomService::enter(int uid, int host, int position) {
  // The handler's rules hold here too: unless the player is the host himself, the test has to make
  // the two friends first, and a debt keeps him from the desk.
  return field(enterRoom(uid, {{"touid", host}, {"position", position}}), "code");
}

int LoopbackPrivateRoomService::leave(int uid) {
  Room* room = roomWith(uid);
  // Leaving while in no room counts as done and gives 200, whereas a client asking the same gets
  // NOT_ENTER.
  return room ? field(exitRoom(uid, {{"touid", room->host}}), "code") : kOk;
}

int LoopbackPrivateRoomService::ready(int uid) { return field(readyRequest(uid, {}), "code"); }

int LoopbackPrivateRoomService::confirmSeries(int uid, bool confirm) {
  return field(dealSetting(uid, {{"confirm", confirm}}), "code");
}

int LoopbackPrivateRoomService::setSeries(int host, int roundNum, int roomId, int payType) {
  return field(settingGameInfo(host, {{"roundNum", roundNum}, {"roomId", roomId}, {"payType", payType}}), "code");
}

int LoopbackPrivateRoomService::movePlayer(int sender, int touid, int position) {
  return field(setPlayerPosition(sender, {{"touid", touid}, {"position", position}}), "code");
}

int LoopbackPrivateRoomService::silence(int sender, int touid, bool silent) {
  return field(makeSilence(sender, {{"touid", touid}, {"silence", silent}}), "code");
}

int LoopbackPrivateRoomService::invite(int host, int touid, int position) {
  return field(inviteEnterRoom(host, {{"touid", touid}, {"position", position}}), "code");
}

int LoopbackPrivateRoomService::finishSeries(int host) { return field(finishTurn(host, {}), "code"); }

// ---- requests ----

pf::Table LoopbackPrivateRoomService::config(int, const pf::Table&) {
  pf::Table rounds = pf::Table::array();
  // Ids count from 1 in the order of the options, so the options 4 and 8 become ids 1 and 2.
  for (std::size_t i = 0; i < roundOptions_.size(); ++i) rounds.push_back({{"id", static_cast<int>(i) + 1}, {"num", roundOptions_[i]}});
  return {{"code", kOk}, {"heart", {{"play", playCost_}, {"onlook", kHeartOnlook}, {"initValue", 10}}}, {"roundNumber", rounds}};
}

pf::Table LoopbackPrivateRoomService::selfInfo(int sender, const pf::Table&) {
  // This is the sender's own room, even while he sits in somebody else's. It is created on the
  // first ask, so the answer carries a real room number from the start.
  Room& room = roomOf(sender);
  const Player& p = player(sender);
  pf::Table answer = {{"code", kOk},
          {"rid", room.rid},
          {"people", peopleIn(room)},
          {"status", room.status},
          {"heart", p.heart},
          {"owe", p.owe},
          {"applyFriendAuth", p.applyFriendAuth},
          {"enterRoomAuth", p.enterRoomAuth},
          {"autopay", p.autopay}};
  // Sent only when a gift was set; asking does not use it up.
  if (p.gift) answer["gift"] = *p.gift;
  return answer;
}

// Admits the sender or brings back a member who stepped out. Both refusals come before the old
// room is left, so a refused player keeps his place there. The sender gets the whole room in the
// answer, while the members are pushed only his own entry.
pf::Table LoopbackPrivateRoomService::enterRoom(int sender, const pf::Table& request) {
  const int host = field(request, "touid");
  if (sender != host && !areFriends(sender, host)) return code(mj::NetCode::PRIVATE::NOT_CARD_FRIEND);
  // Gold still owed from an earlier game keeps the player from the desks (not from watching) until
  // it is paid.
  if (player(sender).owe > 0 && field(request, "position") != kWatch) return code(mj::NetCode::PRIVATE::OWE_GOLD);
  // The old room hears of the move; the mover himself learns of his new room from this answer.
  if (Room* old = roomWith(sender); old && old->host != host) exitRoom(sender, {{"moving", true}});
  Room& room = roomOf(host);
  // Opens a room that was never used. A room in another state keeps it, so coming back to a paused
  // game does not by itself resume it.
  if (room.status == st(PrivateRoomStatus::kFirstTime)) room.status = st(PrivateRoomStatus::kWait);
  Member* member = memberOf(room, sender);
  // A position is worked out only for a new member; one who stepped out gets his old seat back
  // whatever position he asks for.
  if (!member) {
    room.members.push_back({sender});
    // Taken from the list after push_back, because a pointer from before it could be stale.
    member = &room.members.back();
    const int asked = field(request, "position");
    // Only seats 2 to 4 can be asked for, and only while nobody holds them. Asking for seat 1 or a
    // taken seat falls through to the host's enterRoomAuth.
    const bool free = asked >= 2 && asked <= 4 &&
                      std::none_of(room.members.begin(), room.members.end(), [asked](const Member& m) { return m.position == asked; });
    if (sender == host) {
      member->position = 1;  // the host's place
    } else if (asked == kWatch || free) {
      member->position = asked;
    } else {
      // Asking for seat 3 when it is taken and 2 is free gives 2 under an enterRoomAuth of 0, and
      // the onlooker's 5 under other values.
      member->position = player(host).enterRoomAuth == 0 ? freeDeskPosition(room) : kWatch;
    }
  }
  member->atroom = true;
  // Done before the pushes and the answer, so that they carry the new status: the fourth player at
  // the desk turns kWait into kSetting.
  updateIdleStatus(room);
  const pf::Table entered = playerTable(room, *member);
  pushToRoom(room, mj::ON_PRIVATE_ENTER_ROOM,
             {{"fromuid", sender}, {"touid", host}, {"player", entered}, {"roomstatus", room.status}});
  pushToPlayer(host, mj::ON_PRIVATE_PLAYER_NUMBER, {{"number", peopleIn(room)}});
  return {{"code", kOk}, {"room", roomTable(room)}, {"enterRoomAuth", player(host).enterRoomAuth}};
}

// A seated player who leaves during kPlay or kRoundOver keeps his seat with atroom false, and the
// room moves to the matching pause state. In the other cases the member is removed. The room is
// the one he is found in; a "touid" in the request is not read.
pf::Table LoopbackPrivateRoomService::exitRoom(int sender, const pf::Table& request) {
  Room* room = roomWith(sender);
  if (!room) return code(mj::NetCode::PRIVATE::NOT_ENTER);
  Member* member = memberOf(*room, sender);
  const bool seated = member->position != kWatch;
  if (seated && room->status == st(PrivateRoomStatus::kPlay)) {
    room->status = st(PrivateRoomStatus::kPause);
    member->atroom = false;
  } else if (seated && room->status == st(PrivateRoomStatus::kRoundOver)) {
    room->status = st(PrivateRoomStatus::kRoundOverPause);
    member->atroom = false;
  } else {
    // Once removed he is out of reach of the room push below, so he is told first, unless he is
    // moving. His copy carries the status from before he left.
    if (!flag(request, "moving")) {
      pushToPlayer(sender, mj::ON_PRIVATE_EXIT_ROOM, {{"fromuid", sender}, {"touid", room->host}, {"roomstatus", room->status}});
    }
    removeMember(*room, sender);
    // When a seated player leaves a full desk, kSetting falls back to kWait here, before the
    // members are told.
    updateIdleStatus(*room);
  }
  pushToRoom(*room, mj::ON_PRIVATE_EXIT_ROOM, {{"fromuid", sender}, {"touid", room->host}, {"roomstatus", room->status}});
  pushToPlayer(room->host, mj::ON_PRIVATE_PLAYER_NUMBER, {{"number", peopleIn(*room)}});
  return code(kOk);
}

pf::Table LoopbackPrivateRoomService::settingRoom(int sender, const pf::Table& request) {
  // The permissions are always the sender's own room's, whatever uid the request names.
  Player& p = player(sender);
  // Only the keys that are present change anything, so a request with "autopay" alone leaves both
  // permissions as they were.
  if (request.contains("applyFriendAuth")) p.applyFriendAuth = field(request, "applyFriendAuth");
  if (request.contains("enterRoomAuth")) p.enterRoomAuth = field(request, "enterRoomAuth");
  if (request.contains("autopay")) p.autopay = flag(request, "autopay");
  return code(kOk);
}

// The host proposes a series. It replaces the room's setting, and the game starts only after
// everyone at a full desk has agreed through dealSetting.
pf::Table LoopbackPrivateRoomService::settingGameInfo(int sender, const pf::Table& request) {
  Room* room = roomWith(sender);
  if (!room || room->host != sender) return code(kNotHost);
  // With payType 0 the host pays for four seats: a play cost of 2 and 4 rounds make 2 * 4 * 4 = 32
  // hearts. In the other case each player's own share is checked when he agrees.
  const long long hostHearts = static_cast<long long>(playCost_) * field(request, "roundNum") * 4;
  if (field(request, "payType") == 0 && !canPayHearts(player(sender), hostHearts)) return code(mj::NetCode::PRIVATE::LACK_HEART);
  // Later steps read this stored copy, not the request: dealSetting and chargeHearts take the
  // round count and payType from it, and readyRefusal the roomId.
  room->setting = {{"uid", sender},
                   {"roundNum", field(request, "roundNum")},
                   {"payType", field(request, "payType")},
                   {"autopay", TableReader::fieldOr(request, "autopay", true)},
                   {"roomId", field(request, "roomId")}};
  room->status = st(PrivateRoomStatus::kComfirm);
  // In this phase ready means agreed. Proposing counts as the host's own yes, and flags left from
  // an earlier setting or game must not count for the new one.
  for (auto& member : room->members) member.ready = member.uid == sender;
  pushToRoom(*room, mj::ON_PRVIATE_SETTING_GAME_INFO, room->setting);
  // Comes last because the scripted answers need the kComfirm status and the cleared flags, and
  // because clients should hear the proposal before the answers to it. The last yes can start the
  // game within this call.
  answerSetting(*room);
  return code(kOk);
}

// The permissions and auto-pay are the player's own; the round count, payType and roomId are fixed
// and do not follow his last series.
pf::Table LoopbackPrivateRoomService::defaultSetting(int sender, const pf::Table&) {
  const Player& p = player(sender);
  return {{"code", kOk},   {"applyFriendAuth", p.applyFriendAuth}, {"enterRoomAuth", p.enterRoomAuth},
          {"roundNum", 4}, {"payType", 0},                         {"autopay", p.autopay},
          {"roomId", 4021}};
}

// Takes one member's answer to the proposed series. It counts only while the room is in kComfirm,
// and the yes that completes the desk starts the game before this call returns.
pf::Table LoopbackPrivateRoomService::dealSetting(int sender, const pf::Table& request) {
  Room* room = roomWith(sender);
  if (!room || room->status != st(PrivateRoomStatus::kComfirm)) return code(mj::NetCode::PRIVATE::ROOM_STATUS_ERROR);
  const bool confirm = flag(request, "confirm");
  const long long ownHearts = static_cast<long long>(playCost_) * field(room->setting, "roundNum");
  // With payType 1 each player needs the hearts for his own seat: a play cost of 2 and 4 rounds
  // make 8. Being refused here leaves the proposal open, so he can still answer later.
  if (confirm && field(room->setting, "payType") == 1 && !canPayHearts(player(sender), ownHearts)) {
    return code(mj::NetCode::PRIVATE::LACK_HEART);
  }
  if (confirm) {
    memberOf(*room, sender)->ready = true;
  } else {
    // A single no ends the proposal for everybody. All flags are cleared, the host's included, and
    // he has to propose again.
    room->status = st(PrivateRoomStatus::kSetting);
    for (auto& member : room->members) member.ready = false;
  }
  // Pushed before the game starts, so that clients hear the last yes ahead of whatever startGame
  // sends them.
  pushToRoom(*room, mj::ON_PRIVATE_DEAL_SETTING_GAME, {{"fromuid", sender}, {"touid", room->host}, {"confirm", confirm}});
  // After a no the flags have just been cleared, so this cannot start a game.
  if (allSeatedReady(*room)) startGame(*room);
  return code(kOk);
}

pf::Table LoopbackPrivateRoomService::inviteEnterRoom(int sender, const pf::Table& request) {
  const Player& host = player(sender);
  // Remembered so that dealInviteEnterRoom can tell an answer to this invitation from an answer to
  // nothing.
  keepInvitation(sender, field(request, "touid"));
  pushToPlayer(field(request, "touid"), mj::ON_PRIVATE_INVITE_ENTER_ROOM,
               {{"fromuid", sender}, {"fromname", host.nickname}, {"sex", host.sex},
                {"position", field(request, "position")}});
  return code(kOk);
}

pf::Table LoopbackPrivateRoomService::dealInviteEnterRoom(int sender, const pf::Table& request) {
  // Taking the invitation uses it up, so it can be answered once, with yes or no. The host is
  // merely told; a guest who agrees still has to send his own request to enter.
  if (!takeInvitation(field(request, "touid"), sender)) return code(kNothingToAnswer);
  pushToPlayer(field(request, "touid"), mj::ON_PRIVATE_DEAL_INVITE_ENTER_ROOM,
               {{"fromuid", sender}, {"touid", field(request, "touid")}, {"confirm", flag(request, "confirm")}});
  return code(kOk);
}

pf::Table LoopbackPrivateRoomService::setPlayerPosition(int sender, const pf::Table& request) {
  Room* room = roomWith(sender);
  if (!room || room->host != sender) return code(kNotHost);
  const int touid = field(request, "touid");
  Member* member = memberOf(*room, touid);
  if (!member) return code(mj::NetCode::PRIVATE::NOT_ENTER);
  // Position 0 leaves the seat to the server: the first free one.
  const int asked = field(request, "position");
  // On a full desk freeDeskPosition gives 5, so position 0 then makes the player an onlooker.
  const int position = asked == 0 ? freeDeskPosition(*room) : asked;
  const bool taken = std::any_of(room->members.begin(), room->members.end(),
                                 [position](const Member& m) { return m.position == position; });
  // Onlookers share position 5, so only desk seats can clash. The member himself is counted too:
  // moving him to the seat he already holds is refused.
  if (position < kWatch && taken) return code(mj::NetCode::PRIVATE::ROOM_STATUS_ERROR);
  member->position = position < kWatch ? position : kWatch;
  // Moving someone between the desk and watching can switch the room between kWait and kSetting,
  // and the push below carries the result.
  updateIdleStatus(*room);
  pushToRoom(*room, mj::ON_PRIVATE_PLAYER_POSITION,
             {{"roomuid", room->host}, {"touid", touid}, {"position", member->position}, {"roomstatus", room->status}});
  return code(kOk);
}

// Refused with status 1 when the player applied to lets no stranger apply, 2 when the applicant's
// card-friend list is full; a refused application reaches nobody.
pf::Table LoopbackPrivateRoomService::applyCardFriend(int sender, const pf::Table& request) {
  const Player& p = player(sender);
  // A refusal still has code 200, so the caller has to look at the status field to see it.
  if (player(field(request, "touid")).applyFriendAuth == 1) return {{"code", kOk}, {"status", 1}};
  if (friends_[sender].size() >= static_cast<std::size_t>(kMaxCardFriend)) return {{"code", kOk}, {"status", 2}};
  // Kept only after both refusals, so the other player finds nothing to answer for a refused
  // application.
  keepApplication(sender, field(request, "touid"), request);
  pushToPlayer(field(request, "touid"), mj::ON_PRIVATE_APPLY_CARD_FRIEND,
               {{"fromuid", sender},
                {"touid", field(request, "touid")},
                {"content", TableReader::fieldOr(request, "content", "")},
                {"type", field(request, "type")},
                {"nickname", p.nickname},
                {"sex", p.sex}});
  return code(kOk);
}

pf::Table LoopbackPrivateRoomService::dealApplyCardFriend(int sender, const pf::Table& request) {
  const int applicant = field(request, "touid");
  // A yes and a no both use the application up; after a no the applicant has to apply again.
  if (!takeApplication(applicant, sender)) return code(kNothingToAnswer);
  const bool accept = flag(request, "applyFriend");
  // Done before the push, because the applicant may react to it by entering the room, and
  // enterRoom lets in only card friends.
  if (accept) makeFriends(sender, applicant);
  pushToPlayer(applicant, mj::ON_PRIVATE_DEAL_APPLY_CARD_FRIEND,
               {{"applyFriend", accept},
                {"enterRoom", flag(request, "enterRoom")},
                {"fromuid", sender},
                {"fromname", player(sender).nickname},
                {"rid", roomOf(sender).rid}});
  return code(kOk);
}

// Ends the friendship on both sides without asking the other player. Someone already in the room
// stays there, since enterRoom checks friendship only on the way in.
pf::Table LoopbackPrivateRoomService::delCardFriend(int sender, const pf::Table& request) {
  const int other = field(request, "touid");
  friends_[sender].erase(other);
  friends_[other].erase(sender);
  pushToPlayer(other, mj::ON_PRIVATE_DEL_CARD_FRIEND, {{"fromuid", sender}, {"touid", other}});
  return code(kOk);
}

pf::Table LoopbackPrivateRoomService::cardFriendList(int sender, const pf::Table&) {
  pf::Table list = pf::Table::array();
  for (int uid : friends_[sender]) list.push_back(friendTable(uid));
  pf::Table answer = {{"code", kOk}, {"maxCardFriend", kMaxCardFriend}};
  // Without friends the key is left out, not sent as an empty list.
  if (!list.empty()) answer["cardFriendList"] = list;
  return answer;
}

pf::Table LoopbackPrivateRoomService::friendTable(int uid) {
  const Player& p = player(uid);
  // A friend who is away shows as offline first of all; then a presence set by the test counts,
  // and only then his connection and room.
  const auto [online, status] = presenceOf(uid);
  return {{"uid", uid},    {"nickname", p.nickname}, {"sex", p.sex},
          {"gold", p.gold}, {"online", online},       {"status", status}};
}

pf::Table LoopbackPrivateRoomService::finishTurn(int sender, const pf::Table&) {
  Room* room = roomWith(sender);
  if (!room || room->host != sender) return code(kNotHost);
  // Has to come before roundId is reset below: endSeries takes a roundId of 0 to mean that no
  // series is running and would file no record.
  endSeries(*room);
  // The game under way ends with its series: no server plays on, or pays, a game of a series
  // that is over.
  if (auto found = referees_.find(room->host); found != referees_.end()) found->second.stop();
  // Set without counting the desk; the next enter, leave or move works out through
  // updateIdleStatus whether it is kSetting.
  room->status = st(PrivateRoomStatus::kWait);
  room->roundId = 0;
  for (auto& member : room->members) member.ready = false;
  pushToRoom(*room, mj::ON_PRIVATE_FINISH_TURN, {{"uid", sender}});
  return code(kOk);
}

pf::Table LoopbackPrivateRoomService::makeSilence(int sender, const pf::Table& request) {
  Room* room = roomWith(sender);
  if (!room || room->host != sender) return code(kNotHost);
  Member* member = memberOf(*room, field(request, "touid"));
  if (!member) return code(mj::NetCode::PRIVATE::NOT_ENTER);
  // Stores the requested value instead of toggling it, so repeating a request is harmless.
  // privateSpeech reads this flag before it relays a voice clip.
  member->silence = flag(request, "silence");
  pushToRoom(*room, mj::ON_PRIVATE_MARK_SILENCE, {{"touid", member->uid}, {"silence", member->silence}});
  return code(kOk);
}

pf::Table LoopbackPrivateRoomService::heartInfo(int sender, const pf::Table&) {
  return {{"code", kOk}, {"heart", player(sender).heart}, {"heartUpdateTime", 600}};
}

pf::Table LoopbackPrivateRoomService::chat(int sender, const pf::Table& request) {
  Room* room = roomWith(sender);
  if (!room) return code(mj::NetCode::PRIVATE::NOT_ENTER);
  // The sender gets his own line back as well, unlike a voice clip, which skips him.
  pushToRoom(*room, mj::ON_PRIVATE_CHAT, {{"uid", sender}, {"content", TableReader::fieldOr(request, "content", "")}});
  return code(kOk);
}

pf::Table LoopbackPrivateRoomService::payback(int sender, const pf::Table&) {
  Player& p = player(sender);
  // Pays as much as the gold allows: 50 gold against a debt of 80 leaves no gold and 30 owed,
  // while 100 against 80 leaves 20 and no debt.
  const long long paid = std::min(p.gold, p.owe);
  p.gold -= paid;
  p.owe -= paid;
  // Pushed only when something was paid; the push carries the gold, not the remaining debt.
  if (paid > 0) balanceChanged(sender, mj::ItemId::kGold, p.gold, -paid);
  return {{"code", kOk}, {"gold", p.gold}};
}

// Serves both a return to a paused game and the wait for the next game of a series. Once the whole
// desk is ready, the room's status decides which of the two follows; in a state that is neither,
// only the flag is set.
pf::Table LoopbackPrivateRoomService::readyRequest(int sender, const pf::Table&) {
  Room* room = roomWith(sender);
  if (!room) return code(mj::NetCode::PRIVATE::NOT_ENTER);
  if (const auto refusal = readyRefusal(*room, player(sender))) return code(*refusal);
  Member* member = memberOf(*room, sender);
  member->ready = true;
  // Getting ready also brings back a player who stepped out; with atroom still false,
  // allSeatedReady would hold up the game.
  member->atroom = true;
  pushToRoom(*room, mj::ON_PRIVATE_READY, {{"uid", sender}});
  if (!allSeatedReady(*room)) return code(kOk);
  if (room->status == st(PrivateRoomStatus::kPause)) {
    // The game goes on from where it stood, so startGame is not called on this path.
    room->status = st(PrivateRoomStatus::kPlay);
    // Cleared so that after another pause all four have to get ready again.
    for (auto& m : room->members) m.ready = false;
    pushToRoom(*room, mj::ON_PRIVATE_CONTINUE_GAME, {{"uid", room->host}});
  } else if (room->status == st(PrivateRoomStatus::kRoundOver) ||
             room->status == st(PrivateRoomStatus::kRoundOverPause)) {
    startGame(*room);
  }
  return code(kOk);
}

// Finds a room by its number, whether or not anyone is in it. The "fail" field says in advance why
// an application to the host would be refused, with the same 1 and 2 that applyCardFriend gives as
// status; the room's details are returned all the same.
pf::Table LoopbackPrivateRoomService::searchRoom(int sender, const pf::Table& request) {
  const int rid = field(request, "rid");
  for (auto& [host, room] : rooms_) {
    if (room.rid != rid) continue;
    pf::Table answer = {{"code", kOk}, {"rid", rid}, {"uid", host}, {"nickname", player(host).nickname},
                        {"sex", player(host).sex}, {"friend", areFriends(sender, host)}};
    // A full list matters only to someone who would have to apply, so the host himself and his
    // card friends are not marked with 2.
    const bool full = friends_[sender].size() >= static_cast<std::size_t>(kMaxCardFriend);
    if (player(host).applyFriendAuth == 1) {
      answer["fail"] = 1;
    } else if (host != sender && !areFriends(sender, host) && full) {
      answer["fail"] = 2;
    }
    return answer;
  }
  // A room gets its number when roomOf first creates it, so a host whose room was never asked for
  // cannot be found.
  return code(mj::NetCode::PRIVATE::NOT_RID);
}

}  // namespace testsupport
