/*
 * Runs gold tables for the players of a loopback server, one per player in tables_, with made-up
 * others in the remaining seats. The constructor takes over the seat messages and passes on those
 * not its own to the answerers set before. Enter, ready and change pick a room by the player's
 * gold, fill the table and start a round; the table's referee runs it and reports through hooks,
 * and settle() books gold, experience and streaks. The owner's time limit takes effect only
 * through calls of step(). A table left for a friend room in mid-round is finished in playedOut_.
 */
#include "support/hall/LoopbackGoldHall.h"

#include <algorithm>
#include <string>

#include "platform/base/TableReader.h"
#include "services/configs/IdConfig.h"
#include "services/configs/ItemIdConfig.h"
#include "services/configs/fromExcel/RoomClientConfig.h"
#include "services/network/NetCode.h"
#include "services/network/ProtoConfig.h"

namespace testsupport {

namespace {

using pf::TableReader;
namespace Seat = mj::NetCode::SEAT;

constexpr int kOk = 200;
constexpr int kTwoPlayerHall = 201;
constexpr int kFirstHall = 201;
constexpr int kLastHall = 206;
// What an other brings to a table: this many times the room's minimum, below its maximum.
constexpr long long kOthersMinimums = 4;
constexpr double kActionTime = 15;
const char* const kOtherNames[] = {"一万", "二条", "三筒", "四喜", "五魁", "六顺", "七巧", "八仙"};

pf::Table code(int value) { return {{"code", value}}; }
// A missing field reads as 0, which the handlers take as not asked for.
int field(const pf::Table& request, const char* key) { return TableReader::fieldOr(request, key, 0); }

// The rooms of the online gold halls, by id.
const pf::Table* goldRoom(int roomId) {
  for (const pf::Table& row : mj::RoomClientConfig().get().rows()) {
    const int hall = TableReader::fieldOr(row, "hallId", 0);
    if (TableReader::fieldOr(row, "roomId", 0) == roomId && hall >= kFirstHall && hall <= kLastHall) return &row;
  }
  return nullptr;
}

long long minimumOf(const pf::Table& room) { return TableReader::fieldOr(room, "min", 0LL); }
// A maximum of 0, or none at all, means the room has no upper limit.
long long maximumOf(const pf::Table& room) { return TableReader::fieldOr(room, "max", 0LL); }
// A room id is its hall's id with one digit added: 2013 lies in hall 201, where seatsOf() gives
// two seats instead of four.
int hallOf(int roomId) { return roomId / 10; }
int seatsOf(int roomId) { return hallOf(roomId) == kTwoPlayerHall ? 2 : 4; }

// 0 when the gold fits the room, LACK_OF_GOLD below its minimum, TOO_MUCH_GOLD at its maximum.
int goldStatus(const pf::Table& room, long long gold) {
  // The minimum is inclusive, the maximum is not: with 1000 and 5000, 999 lacks gold, 1000 and
  // 4999 fit, and 5000 is too much.
  if (gold < minimumOf(room)) return Seat::LACK_OF_GOLD;
  if (maximumOf(room) > 0 && gold >= maximumOf(room)) return Seat::TOO_MUCH_GOLD;
  return 0;
}

int statusOf(long long delta) { return delta > 0 ? mj::kWinStatus : delta < 0 ? mj::kLoseStatus : mj::kTieStatus; }

}  // namespace

LoopbackGoldHall::LoopbackGoldHall(LoopbackGameServer& server, LoopbackWallet& wallet,
                                   std::function<std::string(int uid)> nickname, std::function<int(int uid)> sex)
    : server_(server), wallet_(wallet), nickname_(std::move(nickname)), sex_(std::move(sex)) {
  on(mj::REQUEST_SEAT_ENTER, &LoopbackGoldHall::enter, true);
  on(mj::REQUEST_SEAT_READY, &LoopbackGoldHall::ready, true);
  on(mj::REQUEST_SEAT_CHANGE, &LoopbackGoldHall::change, true);
  on(mj::REQUEST_SEAT_LEAVE, &LoopbackGoldHall::leave);
  on(mj::REQUEST_SEAT_FORCE_LEAVE, &LoopbackGoldHall::forceLeave);
  on(mj::REQUEST_SEAT_ACTION, &LoopbackGoldHall::action);
  on(mj::REQUEST_SEAT_LACK, &LoopbackGoldHall::lack);
  on(mj::REQUEST_SEAT_HOST, &LoopbackGoldHall::host);
  on(mj::REQUEST_SEAT_NOHOST, &LoopbackGoldHall::nohost);
  on(mj::REQUEST_SEAT_RESTORE, &LoopbackGoldHall::restore);
  leaveForFriendRooms();
}

void LoopbackGoldHall::leaveForFriendRooms() {
  // The former answerer is captured once, here and in on(), so the friend rooms must have set
  // theirs before this hall is made; otherwise nothing is wrapped and entering one leaves the gold
  // table as it is.
  const auto before = server_.answererOf(mj::REQUEST_PRIVATE_ENTER_ROOM);
  if (!before) return;
  server_.setAnswerer(mj::REQUEST_PRIVATE_ENTER_ROOM, [this, before](const Received& request) {
    // The friend room answers first: a refused entry keeps the player at his gold table.
    pf::Table answer = before(request);
    if (request.uid && TableReader::fieldOr(answer, "code", 0) == kOk) leaveTable(static_cast<int>(*request.uid));
    return answer;
  });
}

void LoopbackGoldHall::leaveTable(int uid) {
  const auto found = tables_.find(uid);
  if (found == tables_.end()) return;
  // The table is taken out of its slot before the erase, which would destroy it. Only the pointer
  // moves, so the hooks' reference to the Table stays good. A table with no round running ends
  // with this function.
  std::unique_ptr<Table> table = std::move(found->second);
  tables_.erase(found);
  if (!table->referee->isRunning()) return;
  // The flags go up before playOn(): `left` makes the connected hook say no for him, `closed` bars
  // another round, and `elsewhere` silences the table's pushes. The round still settles into his
  // wallet.
  table->left = true;
  table->closed = true;
  table->elsewhere = true;
  playedOut_.push_back(std::move(table));
  playedOut_.back()->referee->playOn();
}

// The enter, ready and change of a gold room are the hall's own; the other seat messages of a
// player at no gold table belong to his private room or his arena table.
void LoopbackGoldHall::on(const char* name, Handler handler, bool ownsAll) {
  const auto before = server_.answererOf(name);
  server_.setAnswerer(name, [this, handler, before, ownsAll](const Received& request) {
    if (!request.uid) return code(Seat::NOT_ENTER);
    const int sender = static_cast<int>(*request.uid);
    // This check is what lets the handlers registered without ownsAll use tableOf(sender) without
    // a null test.
    if (!ownsAll && !tableOf(sender)) return before ? before(request) : code(Seat::NOT_ENTER);
    return (this->*handler)(sender, request.record);
  });
}

LoopbackGoldHall::Table* LoopbackGoldHall::tableOf(int uid) {
  const auto found = tables_.find(uid);
  return found == tables_.end() ? nullptr : found->second.get();
}

const LoopbackGoldHall::Table* LoopbackGoldHall::tableOf(int uid) const {
  return const_cast<LoopbackGoldHall*>(this)->tableOf(uid);
}

std::optional<int> LoopbackGoldHall::runningRoomOf(int uid) const {
  const Table* table = tableOf(uid);
  return table && table->referee->isRunning() ? std::optional<int>(table->room) : std::nullopt;
}

const LoopbackRoundReferee* LoopbackGoldHall::refereeOf(int uid) const {
  const Table* table = tableOf(uid);
  return table ? table->referee.get() : nullptr;
}

std::vector<int> LoopbackGoldHall::othersOf(int uid) const {
  const Table* table = tableOf(uid);
  return table ? table->others : std::vector<int>{};
}

long long LoopbackGoldHall::goldOf(int uid) const {
  const auto other = othersGold_.find(uid);
  return other == othersGold_.end() ? wallet_.count(uid, mj::ItemId::kGold) : other->second;
}

std::string LoopbackGoldHall::nicknameOf(int uid) const {
  if (uid < kFirstOther) return nickname_(uid);
  // The eight names repeat: kFirstOther + 9 takes index 1, as kFirstOther + 1 does.
  return kOtherNames[static_cast<std::size_t>(uid - kFirstOther) % std::size(kOtherNames)];
}

pf::Table LoopbackGoldHall::expEarned(long long delta) {
  return {{"id", mj::ItemId::kExp}, {"count", delta > 0 ? kWinExp : kRoundExp}};
}

pf::Table LoopbackGoldHall::profileOf(int uid) const {
  const auto streak = streaks_.find(uid);
  // A real player's streak is kept with his experience in the wallet, an other's in streaks_,
  // where no entry counts as 0.
  const int current = uid < kFirstOther ? wallet_.experience().standingOf(uid).streak
                                        : (streak == streaks_.end() ? 0 : streak->second);
  pf::Table profile = {{"curWins", current}};
  if (uid >= kFirstOther) {
    profile["sex"] = (uid - kFirstOther) % 2 == 0 ? mj::kMale : mj::kFemale;
  } else if (sex_) {
    profile["sex"] = sex_(uid);
  }
  return profile;
}

LoopbackGoldHall::RoomChoice LoopbackGoldHall::roomFor(int uid, int hall, int room) const {
  const long long gold = wallet_.count(uid, mj::ItemId::kGold);
  if (room != 0) {
    const pf::Table* row = goldRoom(room);
    if (!row || (hall != 0 && hallOf(room) != hall)) return {.refusal = Seat::NOT_ENTER};
    const int status = goldStatus(*row, gold);
    return status != 0 ? RoomChoice{.refusal = status} : RoomChoice{.room = room};
  }
  // The hall only: its highest room that the gold fits.
  std::optional<int> chosen;
  int refusal = Seat::NOT_ENTER;
  for (const pf::Table& row : mj::RoomClientConfig().get().rows()) {
    if (TableReader::fieldOr(row, "hallId", 0) != hall || hall < kFirstHall || hall > kLastHall) continue;
    const int status = goldStatus(row, gold);
    // The last fitting row wins, so `highest` relies on the config listing a hall's rooms in
    // rising order. While none fits, the refusal is that of the hall's last row looked at.
    if (status == 0) chosen = TableReader::fieldOr(row, "roomId", 0);
    if (status != 0 && !chosen) refusal = status;
  }
  return chosen ? RoomChoice{.room = *chosen} : RoomChoice{.refusal = refusal};
}

// The others are kept from one round to the next at the same table, but for one who went broke.
LoopbackGoldHall::Table& LoopbackGoldHall::seat(int uid, int room, bool newOthers) {
  // `room` must be one that roomFor() accepted, since its row is dereferenced below.
  auto& slot = tables_[uid];
  if (!slot) {
    slot = std::make_unique<Table>();
    newOthers = true;
  }
  Table& table = *slot;
  table.uid = uid;
  table.left = false;
  table.closed = false;
  // Made once per table and after uid is set, as hooksFor() copies the uid. The hooks also keep a
  // reference to the Table, which the unique_ptr holds at one address.
  if (!table.referee) table.referee = std::make_unique<LoopbackRoundReferee>(hooksFor(table));
  const pf::Table& row = *goldRoom(room);
  const long long base = LoopbackRoundReferee::roomBase(room);
  table.referee->setStakes(base, base / 3);
  if (newOthers || table.room != room) table.others.clear();
  table.room = room;
  long long bring = minimumOf(row) * kOthersMinimums;
  // Capped one below the maximum, which is itself too much: with a minimum of 1000 and a maximum
  // of 3000, 4000 becomes 2999.
  if (maximumOf(row) > 0) bring = std::min(bring, maximumOf(row) - 1);
  for (auto& other : table.others) {
    // An other who has won up to the maximum goes as well as one who went broke; 0 marks the place
    // for the erase.
    if (goldStatus(row, othersGold_[other]) != 0) other = 0;
  }
  std::erase(table.others, 0);
  // One other in hall 201, three elsewhere. nextOther_ counts up, so a newcomer does not take over
  // the gold or streak of one who went.
  while (static_cast<int>(table.others.size()) < seatsOf(room) - 1) {
    const int other = nextOther_++;
    othersGold_[other] = bring;
    table.others.push_back(other);
  }
  return table;
}

void LoopbackGoldHall::deal(Table& table) {
  std::vector<int> seats = {table.uid};
  seats.insert(seats.end(), table.others.begin(), table.others.end());
  table.referee->start(seats, nextGameId_++, table.room, LoopbackRoundReferee::roomGameType(table.room));
  // Reset so that step() does not take a number left from the last round for the present one and
  // charge the owner with old waiting time.
  table.watchedNumber = -1;
  table.referee->playOn();
}

LoopbackRoundReferee::Hooks LoopbackGoldHall::hooksFor(Table& table) {
  LoopbackRoundReferee::Hooks hooks;
  const int uid = table.uid;
  // Only the owner has a client at this table, so recordFor is asked for his record alone.
  hooks.pushAll = [this, uid, &table](const char* name, const std::function<pf::Table(int)>& recordFor) {
    tell(table, name, recordFor(uid));
  };
  // True for the owner alone, while he has an open connection and has not left.
  hooks.connected = [this, &table](int seated) {
    return seated == table.uid && !table.left && server_.connectionOf(seated).has_value();
  };
  hooks.nickname = [this](int seated) { return nicknameOf(seated); };
  hooks.gold = [this](int seated) { return goldOf(seated); };
  hooks.profile = [this](int seated) { return profileOf(seated); };
  hooks.paid = [this, &table](const std::map<int, long long>& running) { pushRunningGold(table, running); };
  hooks.ended = [this, &table](const std::map<int, long long>& deltas) { settle(table, deltas); };
  hooks.serverTime = serverTime_;
  return hooks;
}

void LoopbackGoldHall::push(int uid, const char* name, const pf::Table& record) {
  if (const auto connection = server_.connectionOf(uid)) server_.pushTo(*connection, name, record);
}

void LoopbackGoldHall::tell(const Table& table, const char* name, const pf::Table& record) {
  // After a forced leave `elsewhere` stays false, so a player still connected hears his round
  // being played out.
  if (!table.elsewhere) push(table.uid, name, record);
}

// Each seat's gold as the running payments leave it, for the heads at the table.
void LoopbackGoldHall::pushRunningGold(const Table& table, const std::map<int, long long>& running) {
  for (const auto& [seated, delta] : running) {
    // Only shown, not booked: goldOf() does not include the round's payments until settle(). Gold
    // of 1000 with a running -1200 is sent as 0.
    tell(table, mj::ON_USER_GOLD, {{"uid", seated}, {"gold", std::max(0LL, goldOf(seated) + delta)}, {"owe", 0}});
  }
}

// The settlement, then each seat's gold and the player's new total; a player whose gold no
// longer reaches the room's minimum is out of it.
void LoopbackGoldHall::settle(Table& table, const std::map<int, long long>& deltas) {
  pf::Table rows = pf::Table::array();
  for (const auto& [seated, delta] : deltas) {
    // The player's row is worked out from the wallet before the wallet is changed further down; an
    // other's gold is booked right here.
    const long long after = std::max(0LL, goldOf(seated) + delta);
    if (seated != table.uid) othersGold_[seated] = after;
    rows.push_back({{"uid", seated}, {"status", statusOf(delta)}, {"winStatus", statusOf(delta)}, {"gold", after},
                    {"deltaGold", delta}, {"items", pf::Table::array({expEarned(delta)})}});
    if (seated == table.uid) {
      wallet_.experience().roundEnded(seated, delta > 0);
    } else {
      streaks_[seated] = delta > 0 ? streaks_[seated] + 1 : 0;
    }
  }
  tell(table, mj::ON_SEAT_SETTLE, {{"gameId", table.referee->getGameId()}, {"roomId", table.room}, {"settles", rows}});
  for (const auto& [seated, delta] : deltas) {
    if (seated == table.uid) continue;
    tell(table, mj::ON_USER_GOLD, {{"uid", seated}, {"gold", othersGold_[seated]}, {"owe", 0}});
  }
  // The player's gold and the experience his settlement row names, in one push.
  const auto own = deltas.find(table.uid);
  // Without a row for the owner the change is 0, and he still gets the experience of a round not
  // won.
  const long long ownDelta = own == deltas.end() ? 0 : own->second;
  wallet_.add(table.uid, pf::Table::array({{{"id", mj::ItemId::kGold}, {"count", ownDelta}}, expEarned(ownDelta)}));
  const long long gold = wallet_.count(table.uid, mj::ItemId::kGold);
  tell(table, mj::ON_USER_GOLD,
       {{"uid", table.uid}, {"gold", gold}, {"owe", 0}, {"diamond", wallet_.count(table.uid, mj::ItemId::kDiamond)}});
  // Tested after the wallet has taken the result; gold equal to the minimum keeps him in. `closed`
  // makes ready() refuse until enter() or change() seats him anew.
  if (gold < minimumOf(*goldRoom(table.room))) {
    table.closed = true;
    tell(table, mj::ON_SEAT_FORCE_LEAVE, {{"uid", table.uid}});
  }
}

void LoopbackGoldHall::step(double seconds) {
  // Finished tables are removed here rather than in settle(), which runs inside the referee's own
  // call and would destroy it.
  std::erase_if(playedOut_, [](const auto& table) { return !table->referee->isRunning(); });
  for (auto& [uid, table] : tables_) {
    LoopbackRoundReferee& referee = *table->referee;
    if (!referee.isRunning() || referee.getAwaited() != uid) continue;
    // A new number means a new wait, so the clock starts from this call, not from the moment the
    // wait began.
    if (referee.getNumber() != table->watchedNumber) {
      table->watchedNumber = referee.getNumber();
      table->watchedSince = seconds;
    }
    const pf::Table* row = goldRoom(table->room);
    const double limit = TableReader::fieldOr(*row, "actionTime", kActionTime) + kGrace;
    if (seconds - table->watchedSince < limit) continue;
    table->watchedSince = seconds;
    // An owner who lets his time pass is put on auto-play; the move is made for him, as for one
    // who is away or whose client did not move his seat on auto-play.
    if (referee.isHosted(uid) == false && server_.connectionOf(uid)) table->referee->host(uid);
    // This may end the round and run settle(), which leaves tables_ alone, so the loop can go on.
    table->referee->playOn();
  }
}

// ---- requests ----

pf::Table LoopbackGoldHall::enter(int sender, const pf::Table& request) {
  const Table* sitting = tableOf(sender);
  // A table between rounds does not stand in the way; seat() reuses it with new others.
  if (sitting && sitting->referee->isRunning()) return code(Seat::ALREADY_ENTER);
  const RoomChoice choice = roomFor(sender, field(request, "hall"), field(request, "room"));
  if (choice.refusal != 0) return code(choice.refusal);
  deal(seat(sender, choice.room, true));
  return code(kOk);
}

pf::Table LoopbackGoldHall::ready(int sender, const pf::Table& request) {
  Table* table = tableOf(sender);
  if (!table || table->closed) return code(Seat::NOT_ENTER);
  if (table->referee->isRunning()) return code(Seat::SEAT_START);
  const int asked = field(request, "room");
  // The table's hall is passed along, so ready can move only to a room of the same hall: from 2021
  // a request for 2031 is refused.
  const RoomChoice choice = roomFor(sender, hallOf(table->room), asked != 0 ? asked : table->room);
  if (choice.refusal != 0) return code(choice.refusal);
  deal(seat(sender, choice.room, false));
  return code(kOk);
}

pf::Table LoopbackGoldHall::change(int sender, const pf::Table& request) {
  const Table* sitting = tableOf(sender);
  if (sitting && sitting->referee->isRunning()) return code(Seat::SEAT_START);
  const RoomChoice choice = roomFor(sender, field(request, "hall"), field(request, "room"));
  if (choice.refusal != 0) return code(choice.refusal);
  deal(seat(sender, choice.room, true));
  return code(kOk);
}

// Between rounds the player may go; during a round only a forced leave lets him, whose seat the
// server then plays out.
pf::Table LoopbackGoldHall::leave(int sender, const pf::Table&) {
  Table* table = tableOf(sender);
  if (table->referee->isRunning()) return code(Seat::LEVAE_FAILURE);
  // This destroys the table with its referee; the next enter makes a new one with new others.
  tables_.erase(sender);
  return code(kOk);
}

pf::Table LoopbackGoldHall::forceLeave(int sender, const pf::Table&) {
  Table* table = tableOf(sender);
  if (!table->referee->isRunning()) {
    tables_.erase(sender);
    return code(kOk);
  }
  // The table stays in tables_, so a new enter is refused with ALREADY_ENTER while the round runs,
  // and its end is settled as usual.
  table->left = true;
  table->closed = true;
  table->referee->playOn();
  return code(kOk);
}

pf::Table LoopbackGoldHall::action(int sender, const pf::Table& request) { return tableOf(sender)->referee->action(sender, request); }

pf::Table LoopbackGoldHall::lack(int sender, const pf::Table& request) { return tableOf(sender)->referee->lack(sender, request); }

pf::Table LoopbackGoldHall::host(int sender, const pf::Table&) { return tableOf(sender)->referee->host(sender); }

pf::Table LoopbackGoldHall::nohost(int sender, const pf::Table&) { return tableOf(sender)->referee->nohost(sender); }

// Nothing here clears `left`, so after a forced leave he counts as not connected until seat() puts
// him at a table again.
pf::Table LoopbackGoldHall::restore(int sender, const pf::Table&) { return tableOf(sender)->referee->restore(sender); }

}  // namespace testsupport
