// The game at a private room's desk on the loopback private-room service: its start, its round
// referee over the seat messages and its settlement.
#include "platform/base/TableReader.h"
#include "services/configs/ItemIdConfig.h"
#include "services/configs/PrivateHallConfig.h"
#include "services/network/NetCode.h"
#include "services/network/ProtoConfig.h"
#include "support/hall/LoopbackPrivateRoomService.h"

namespace testsupport {

namespace {

using mj::PrivateRoomStatus;

constexpr int st(PrivateRoomStatus status) { return static_cast<int>(status); }

int field(const pf::Table& request, const char* key) { return pf::TableReader::fieldOr(request, key, 0); }

}  // namespace

void LoopbackPrivateRoomService::initTable() {
  onSeat(mj::REQUEST_SEAT_ACTION, &LoopbackPrivateRoomService::seatAction);
  onSeat(mj::REQUEST_SEAT_RESTORE, &LoopbackPrivateRoomService::seatRestore);
  onSeat(mj::REQUEST_SEAT_HOST, &LoopbackPrivateRoomService::seatHost);
  onSeat(mj::REQUEST_SEAT_NOHOST, &LoopbackPrivateRoomService::seatNohost);
  onSeat(mj::REQUEST_SEAT_LACK, &LoopbackPrivateRoomService::seatLack);
}

// The seat messages are the gold tables' and the arena's too: one from a player in no private
// room goes on to the answerer the message had before.
void LoopbackPrivateRoomService::onSeat(const char* name, Handler handler) {
  const auto before = server_.answererOf(name);
  server_.setAnswerer(name, [this, handler, before](const Received& request) {
    if (!request.uid) return code(kNotLoggedIn);
    const int sender = static_cast<int>(*request.uid);
    if (!roomWith(sender) && before) return before(request);
    return (this->*handler)(sender, request.record);
  });
}

void LoopbackPrivateRoomService::startGame(Room& room) {
  if (room.roundId == 0) room.gameId = nextGameId_++;
  ++room.roundId;
  if (room.roundId == 1) chargeHearts(room);
  room.status = st(PrivateRoomStatus::kPlay);
  room.rejects.clear();
  room.onlook.clear();
  for (auto& member : room.members) member.ready = false;
  pushToRoom(room, mj::ON_PRIVATE_START_GAME,
             {{"room", {{"roundId", room.roundId}, {"gameId", room.gameId}, {"roundNum", field(room.setting, "roundNum")}}}});
  std::vector<int> seats;
  for (int position = 1; position <= 4; ++position) {
    for (const auto& member : room.members) {
      if (member.position == position) seats.push_back(member.uid);
    }
  }
  const int roomId = field(room.setting, "roomId");
  refereeFor(room.host).start(seats, room.gameId, roomId, LoopbackRoundReferee::roomGameType(roomId));
}

LoopbackRoundReferee& LoopbackPrivateRoomService::refereeFor(int host) {
  auto found = referees_.find(host);
  if (found != referees_.end()) return found->second;
  LoopbackRoundReferee::Hooks hooks;
  hooks.pushAll = [this, host](const char* name, const std::function<pf::Table(int)>& recordFor) {
    for (const auto& member : roomOf(host).members) pushToPlayer(member.uid, name, recordFor(member.uid));
  };
  hooks.connected = [this](int uid) { return server_.connectionOf(uid).has_value(); };
  hooks.nickname = [this](int uid) { return player(uid).nickname; };
  hooks.profile = [this](int uid) { return pf::Table{{"sex", player(uid).sex}}; };
  hooks.paid = [this, host](const std::map<int, long long>& running) { pushRunningGold(roomOf(host), running); };
  hooks.ended = [this, host](const std::map<int, long long>& deltas) { settle(host, deltas); };
  return referees_.emplace(host, LoopbackRoundReferee(std::move(hooks))).first->second;
}

const LoopbackRoundReferee* LoopbackPrivateRoomService::refereeOf(int host) const {
  auto found = referees_.find(host);
  return found == referees_.end() ? nullptr : &found->second;
}

// A seat's gold during a game: what it held, moved by the game's payments so far; a loss beyond it
// is owed, as at the settlement. Every member hears it, as the settlement's rows.
void LoopbackPrivateRoomService::pushRunningGold(const Room& room, const std::map<int, long long>& running) {
  for (const auto& [uid, delta] : running) {
    const Player& p = player(uid);
    long long gold = p.gold + delta;
    long long owe = p.owe;
    if (gold < 0) {
      owe -= gold;
      gold = 0;
    }
    pushToRoom(room, mj::ON_USER_GOLD, {{"uid", uid}, {"gold", gold + owe}, {"owe", owe}});
  }
}

void LoopbackPrivateRoomService::settle(int host, const std::map<int, long long>& deltas) {
  Room& room = roomOf(host);
  pf::Table rows = pf::Table::array();
  for (const auto& [uid, delta] : deltas) {
    Player& p = player(uid);
    p.gold += delta;
    // A loss beyond the gold held is owed.
    if (p.gold < 0) {
      p.owe += -p.gold;
      p.gold = 0;
    }
    rows.push_back({{"uid", uid}, {"gold", p.gold + p.owe}, {"deltaGold", delta}, {"owe", p.owe}});
  }
  // Each player's new total follows the settlement, as the real server tells it.
  for (const auto& [uid, delta] : deltas) balanceChanged(uid, mj::ItemId::kGold, player(uid).gold, delta);
  recordRound(room, deltas);
  const int roundNum = field(room.setting, "roundNum");
  room.status = room.roundId >= roundNum ? st(PrivateRoomStatus::kWait) : st(PrivateRoomStatus::kRoundOver);
  if (room.status == st(PrivateRoomStatus::kWait)) endSeries(room);
  if (room.status == st(PrivateRoomStatus::kWait)) room.roundId = 0;
  updateIdleStatus(room);
  pushToRoom(room, mj::ON_PRIVATE_SETTLE, {{"settles", rows}, {"roomstatus", room.status}});
}

LoopbackRoundReferee* LoopbackPrivateRoomService::refereeWith(int uid) {
  Room* room = roomWith(uid);
  return room ? &refereeFor(room->host) : nullptr;
}

pf::Table LoopbackPrivateRoomService::seatAction(int sender, const pf::Table& request) {
  LoopbackRoundReferee* referee = refereeWith(sender);
  return referee ? referee->action(sender, request) : code(mj::NetCode::SEAT::NOT_ENTER);
}

pf::Table LoopbackPrivateRoomService::seatHost(int sender, const pf::Table&) {
  LoopbackRoundReferee* referee = refereeWith(sender);
  return referee ? referee->host(sender) : code(mj::NetCode::SEAT::NOT_ENTER);
}

pf::Table LoopbackPrivateRoomService::seatNohost(int sender, const pf::Table&) {
  LoopbackRoundReferee* referee = refereeWith(sender);
  return referee ? referee->nohost(sender) : code(mj::NetCode::SEAT::NOT_ENTER);
}

pf::Table LoopbackPrivateRoomService::seatLack(int sender, const pf::Table& request) {
  LoopbackRoundReferee* referee = refereeWith(sender);
  return referee ? referee->lack(sender, request) : code(mj::NetCode::SEAT::NOT_ENTER);
}

// The table as the sender sees it: a seated player his own hand, an onlooker every hand.
pf::Table LoopbackPrivateRoomService::seatRestore(int sender, const pf::Table&) {
  Room* room = roomWith(sender);
  if (!room) return code(mj::NetCode::SEAT::NOT_ENTER);
  return refereeFor(room->host).restore(sender);
}

}  // namespace testsupport
