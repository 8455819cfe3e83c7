/*
 * Runs one mahjong round as a state machine driven by the seats' requests and by play. After start
 * has dealt, turn_ names the seat to move, mustDiscard_ tells whether it already holds its draw,
 * and lacking_ holds the turns back until the void suits are named. An accepted move is applied
 * and followed by play, which moves the seats the referee plays until a connected seat is awaited
 * or the round ends. Draws, discards, kongs and wins go through push, which numbers, keeps and
 * sends them; gold changes gather in deltas_, which end hands over.
 */
#include "support/hall/LoopbackRoundReferee.h"

#include <algorithm>
#include <utility>

#include "platform/base/TableReader.h"
#include "rules/mahjongLogic/MjAction.h"
#include "rules/mahjongLogic/MjCardId.h"
#include "rules/mjGuiYangZhuoJi/GYZJPointIdConfig.h"
#include "rules/mjSiChuan/SCPointIdConfig.h"
#include "services/configs/IdConfig.h"
#include "services/configs/fromExcel/RoomClientConfig.h"
#include "services/network/NetCode.h"
#include "services/network/ProtoConfig.h"

namespace testsupport {

namespace {

using pf::TableReader;
namespace Act = mj::MjAction;

constexpr int kOk = 200;
constexpr int kKongCopies = 4;
constexpr int kNationalPoints = 88;
constexpr int kNineGates = 5;  // the national patterns' 九莲宝灯, 88 points: the scripted winning hand
constexpr int kSichuanPoints = 8;  // a full flush drawn by the winner
constexpr int kConcealedKongPoints = 2;
constexpr int kWinEnd = 3;  // the money state of a blood-battle winner
constexpr int kTwoPlayerGameType = 1;
constexpr int kGuiYangGameType = 5;

pf::Table code(int value) { return {{"code", value}}; }

// Suit tiles are numbered from 1 in runs of nine: 1 to 9 give 1, 10 to 18 give 2, 19 to 27 give 3.
// Tile 14, for example, gives 13 / 9 + 1 = 2. It is meant for the Sichuan deal, which holds suit
// tiles only.
int suitOf(int tile) { return (tile - 1) / 9 + 1; }

const pf::Table* roomRow(int roomId) {
  // The first matching row wins; a null result makes the callers fall back to their defaults.
  for (const auto& row : mj::RoomClientConfig().get().rows()) {
    if (TableReader::fieldAs<int>(row, "roomId") == roomId) return &row;
  }
  return nullptr;
}

}  // namespace

long long LoopbackRoundReferee::roomBase(int roomId) {
  const pf::Table* row = roomRow(roomId);
  return row ? TableReader::fieldAs<long long>(*row, "base").value_or(1) : 1;
}

int LoopbackRoundReferee::roomGameType(int roomId) {
  const pf::Table* row = roomRow(roomId);
  return row ? TableReader::fieldAs<int>(*row, "gameType").value_or(kGameType) : kGameType;
}

// Resets the round's state and deals, but moves nobody. Uids beyond the deal's hands are left out;
// with fewer uids than hands the round does not run and nothing is pushed, though deals_ has
// counted it.
void LoopbackRoundReferee::start(const std::vector<int>& seats, int gameId, int roomId, int gameType) {
  gameType_ = gameType;
  deal_ = &dealOf(gameType);
  seats_.clear();
  for (std::size_t i = 0; i < seats.size() && i < deal_->hands.size(); ++i) {
    Seat seat;
    seat.uid = seats[i];
    seat.hand = deal_->hands[i];
    // The banker's fourteenth tile is set apart as his draw, so his opening turn looks like any
    // other turn after a draw, and a scripted win can compare that tile with his waits.
    if (seat.hand.size() == 14) {
      seat.draw = seat.hand.back();
      seat.hand.pop_back();
    }
    seats_.push_back(seat);
  }
  wall_ = deal_->wall;
  drawn_ = 0;
  gameId_ = gameId;
  roomId_ = roomId;
  ++deals_;
  // The start counts as action 1, so the first move of the round carries number 2.
  number_ = 1;
  turn_ = 0;
  mustDiscard_ = true;
  lacking_ = isSichuan();
  realTimeSettles_ = pf::Table::array();
  deltas_.clear();
  // Each seat gets an entry, so the ended hook hears of every seat even when a round flows without
  // a payment.
  for (const Seat& seat : seats_) deltas_[seat.uid] = 0;
  running_ = seats_.size() == deal_->hands.size();
  if (!running_) return;
  // The start names the banker as the seat to move: without it no seat is offered its discard or
  // its win.
  const int banker = seats_.front().uid;
  lastAction_ = {{"action", Act::kGameStart}, {"number", 1}, {"uid", banker}, {"nextUids", {banker}}};
  stampLastTime();
  hooks_.pushAll(mj::ON_SEAT_START, [this](int viewer) { return seatTable(viewer, true); });
}

const LoopbackRoundDeal& LoopbackRoundReferee::dealOf(int gameType) {
  switch (gameType) {
    case kTwoPlayerGameType: return LoopbackRoundDeal::twoPlayer();
    case kGuiYangGameType:
    case 3:
    case 4:
    case 6: return LoopbackRoundDeal::sichuan();
    default: return LoopbackRoundDeal::national();
  }
}

std::vector<int> LoopbackRoundReferee::winPoints() const {
  if (isSichuan()) return {mj::SC_FULL_FLUSH, mj::SC_SELF_DRAW};
  if (gameType_ == kGuiYangGameType) return {mj::GYZJ_FULL_FLUSH, mj::GYZJ_SELF_DRAW};
  return {kNineGates};
}

// The pointer leads into seats_ and is good only until the next start clears the list.
LoopbackRoundReferee::Seat* LoopbackRoundReferee::seatOf(int uid) {
  const auto found = std::find_if(seats_.begin(), seats_.end(), [uid](const Seat& s) { return s.uid == uid; });
  return found == seats_.end() ? nullptr : &*found;
}

const LoopbackRoundReferee::Seat* LoopbackRoundReferee::seatOf(int uid) const {
  // The cast is harmless because the other overload only searches and changes nothing.
  return const_cast<LoopbackRoundReferee*>(this)->seatOf(uid);
}

std::optional<int> LoopbackRoundReferee::getAwaited() const {
  if (!running_) return std::nullopt;
  // While void suits are chosen, seats may answer in any order; this names the first in desk order
  // that has not.
  if (lacking_) {
    for (const Seat& seat : seats_) {
      if (!seat.lack) return seat.uid;
    }
  }
  return seats_[turn_].uid;
}

std::optional<bool> LoopbackRoundReferee::isHosted(int uid) const {
  const Seat* seat = seatOf(uid);
  return seat ? std::optional<bool>(seat->host) : std::nullopt;
}

std::optional<int> LoopbackRoundReferee::lackOf(int uid) const {
  const Seat* seat = seatOf(uid);
  return seat ? seat->lack : std::nullopt;
}

std::size_t LoopbackRoundReferee::winsOf(int uid) const {
  const Seat* seat = seatOf(uid);
  return seat ? seat->won.size() : 0;
}

bool LoopbackRoundReferee::awaitsHostedMove() const {
  if (!running_) return false;
  // The void suits are chosen by all seats at once, so a hosted seat counts here even when
  // getAwaited names another one.
  if (lacking_) return std::any_of(seats_.begin(), seats_.end(), [this](const Seat& s) { return !s.lack && waitsForOwner(s); });
  return waitsForOwner(seats_[turn_]);
}

// Each pass of the loop draws if needed and then wins or discards for the seat at turn_. It
// returns as soon as a seat has to move by itself, leaving turn_ and mustDiscard_ as they are, so
// the next request or playOn resumes at that point.
void LoopbackRoundReferee::play(bool hostedMayMove) {
  if (running_ && lacking_ && !chooseLacks(hostedMayMove)) return;
  while (running_) {
    if (!mustDiscard_) {
      if (!drawFor(turn_, Act::kDraw)) return;
      mustDiscard_ = true;
    }
    const Seat& seat = seats_[turn_];
    if (!playsFor(seat)) return;
    // The permission is spent on the first hosted seat that is reached, so one playOn gives a
    // single such move, and the next connected hosted seat is waited for again.
    if (waitsForOwner(seat) && !std::exchange(hostedMayMove, false)) return;
    if (scriptedWin(turn_)) {
      win(turn_);
      // The win may have ended the round or passed the turn, so the state is read afresh.
      continue;
    }
    discardFor(turn_, *seat.draw, Act::kDiscard);
  }
}

// A seat the referee plays names the suit it holds the fewest of; a connected one only when its
// owner's time is up.
bool LoopbackRoundReferee::chooseLacks(bool& hostedMayMove) {
  // The permission is used up here for all hosted seats together. A playOn that settles the void
  // suits therefore leaves a connected hosted banker's first discard to the next one.
  const bool ownersTimeUp = std::exchange(hostedMayMove, false);
  for (Seat& seat : seats_) {
    if (seat.lack || !playsFor(seat) || (waitsForOwner(seat) && !ownersTimeUp)) continue;
    std::map<int, int> held = {{mj::kWanType, 0}, {mj::kSuoType, 0}, {mj::kTongType, 0}};
    for (int tile : seat.hand) ++held[suitOf(tile)];
    if (seat.draw) ++held[suitOf(*seat.draw)];
    // On a tie the lowest suit number is taken, since the map is sorted and min_element keeps the
    // first. The Sichuan banker holds 14 characters and none of the other two suits, so he names
    // the lower numbered of those two.
    seat.lack = std::min_element(held.begin(), held.end(), [](const auto& a, const auto& b) { return a.second < b.second; })->first;
    pushLack(seat);
  }
  lacking_ = std::any_of(seats_.begin(), seats_.end(), [](const Seat& s) { return !s.lack; });
  return !lacking_;
}

// Sent beside the numbered actions: neither number_ nor lastAction_ changes, so the banker's first
// move is still number 2 after the suits are named.
void LoopbackRoundReferee::pushLack(const Seat& seat) {
  const pf::Table record = {{"uid", seat.uid}, {"lack", *seat.lack}};
  hooks_.pushAll(mj::ON_SEAT_LACK, [&record](int) { return record; });
}

// In the national deal the banker's draw 5w is among his waits, so he wins at once if the referee
// plays him. A seat that has already won lets later winning tiles go.
bool LoopbackRoundReferee::scriptedWin(std::size_t index) const {
  const Seat& seat = seats_[index];
  const auto& waits = deal_->waits[index];
  return seat.draw && seat.won.empty() && std::find(waits.begin(), waits.end(), *seat.draw) != waits.end();
}

pf::Table LoopbackRoundReferee::action(int sender, const pf::Table& request) {
  // Only the seat at turn_, holding its draw, may act; a request during the void-suit choice is
  // turned down as well.
  if (!running_ || lacking_ || seats_[turn_].uid != sender || !mustDiscard_) return code(mj::NetCode::SEAT::NOT_ENTER);
  // The sender must number its move one past the last action it saw. After the start (1) only 2 is
  // accepted, so a late or repeated request cannot be applied to a newer state.
  if (TableReader::fieldOr(request, "number", 0) != number_ + 1) return code(mj::NetCode::SEAT::SEAT_NUMBER_ERROR);
  const int kind = TableReader::fieldOr(request, "action", 0);
  const pf::Table cards = TableReader::field(request, "cards");
  // Stays 0 when no usable tile was sent. A draw win does not need one, because win takes the
  // seat's own draw.
  const int tile = cards.is_array() && !cards.empty() && cards[0].is_number_integer() ? cards[0].get<int>() : 0;
  // A national-standard round is won by its banker alone; a Sichuan seat's win is taken as sent.
  if (kind == Act::kDrawWin && (isSichuan() || turn_ == 0)) {
    win(turn_);
    // The scripted seats' moves that follow are pushed before the sender gets its answer.
    play();
    return code(kOk);
  }
  Seat& seat = seats_[turn_];
  // The drawn tile lies outside the hand and has to be counted too: three copies in the hand and
  // the fourth just drawn make a kong.
  const auto copies = std::count(seat.hand.begin(), seat.hand.end(), tile) + (seat.draw == tile ? 1 : 0);
  if (kind == Act::kAnGang && isSichuan() && copies == kKongCopies) {
    concealedKong(turn_, tile);
    play();
    return code(kOk);
  }
  // A ready declaration is a discard with a mark on it, and only game type 4 takes it.
  const bool discard = kind == Act::kDiscard || (kind == Act::kTing && gameType_ == 4);
  if (!discard || copies == 0) return code(mj::NetCode::SEAT::POP_CARD_NOT_EXIST);
  discardFor(turn_, tile, kind);
  play();
  return code(kOk);
}

pf::Table LoopbackRoundReferee::lack(int sender, const pf::Table& request) {
  Seat* seat = running_ ? seatOf(sender) : nullptr;
  const int suit = TableReader::fieldOr(request, "lack", 0);
  // The picker's time-out and the robot's may both send the suit: the same one again is no fault.
  if (seat && !lacking_ && seat->lack == suit) return code(kOk);
  if (!seat || !lacking_ || suit < mj::kWanType || suit > mj::kTongType) return code(mj::NetCode::SEAT::ACTION_FAILURE);
  // Until the last seat has chosen, a further request from the same seat replaces its suit. The
  // play call below closes the choice once every seat has one.
  seat->lack = suit;
  pushLack(*seat);
  play();
  return code(kOk);
}

pf::Table LoopbackRoundReferee::host(int sender) { return setHost(sender, true); }

pf::Table LoopbackRoundReferee::nohost(int sender) { return setHost(sender, false); }

pf::Table LoopbackRoundReferee::setHost(int sender, bool host) {
  Seat* seat = running_ ? seatOf(sender) : nullptr;
  if (!seat) return code(mj::NetCode::SEAT::NOT_ENTER);
  seat->host = host;
  const pf::Table record = {{"uid", sender}};
  hooks_.pushAll(host ? mj::ON_SEAT_HOST : mj::ON_SEAT_NOHOST, [&record](int) { return record; });
  // This call gives no permission for a hosted move, so a connected seat that has just gone on
  // auto-play is left to its client until playOn.
  if (host) play();
  return code(kOk);
}

bool LoopbackRoundReferee::drawFor(std::size_t index, int action) {
  Seat& seat = seats_[index];
  // A deal with seat draws never looks at the wall, so its rounds cannot end as a flow: each seat
  // gets its same tile at every turn.
  if (!deal_->seatDraws.empty()) {
    seat.draw = deal_->seatDraws[index];
  } else if (drawn_ < wall_.size()) {
    // The Sichuan hands take 53 of the 108 tiles, which leaves 55 draws; the next one after them
    // ends the round.
    seat.draw = wall_[drawn_++];
  } else {
    // The wall is empty: the draw brings no tile and the round ends as a flow.
    push({{"uid", seat.uid}, {"action", action}, {"cards", pf::Table::array()}, {"nextUids", {seat.uid}}});
    end();
    return false;
  }
  push({{"uid", seat.uid}, {"action", action}, {"cards", {*seat.draw}}, {"nextUids", {seat.uid}}});
  return true;
}

// The tile must be the draw or lie in the hand: action checks this by counting copies, and play
// passes the draw itself.
void LoopbackRoundReferee::discardFor(std::size_t index, int tile, int action) {
  Seat& seat = seats_[index];
  // A tile from the hand makes room for the draw, so the hand is back at its size before the draw.
  // With 5w drawn and 1w let go, one 1w leaves and 5w moves in.
  if (seat.draw != tile) {
    seat.hand.erase(std::find(seat.hand.begin(), seat.hand.end(), tile));
    if (seat.draw) seat.hand.push_back(*seat.draw);
  }
  seat.draw.reset();
  seat.outs.push_back(tile);
  seat.ting = seat.ting || action == Act::kTing;
  const std::size_t drawer = nextPlaying(index);
  pf::Table record = {{"uid", seat.uid}, {"action", action}, {"cards", {tile}}, {"nextUids", {seats_[drawer].uid}}};
  if (action == Act::kTing) record["isWaitWin"] = true;
  push(std::move(record));
  turn_ = drawer;
  // The next seat has yet to draw, which play does on its next pass.
  mustDiscard_ = false;
}

void LoopbackRoundReferee::win(std::size_t index) {
  Seat& seat = seats_[index];
  const int tile = seat.draw.value_or(0);
  const int allPoint = isSichuan() ? kSichuanPoints : kNationalPoints;
  const std::vector<int> points = winPoints();
  const pf::Table hu = {{"uid", seat.uid}, {"action", Act::kDrawWin}, {"allPoint", allPoint}, {"points", points}};
  seat.draw.reset();
  // Recorded before the next seat is looked for and before the payment, because in game type 6 it
  // takes the winner out of the play.
  seat.won.push_back(tile);
  const std::size_t drawer = nextPlaying(index);
  pf::Table record = {{"uid", seat.uid}, {"action", Act::kDrawWin}, {"cards", {tile}}, {"hu", hu}, {"huList", {hu}}};
  if (isSichuan()) record["nextUids"] = {seats_[drawer].uid};
  push(std::move(record));
  // With a stake of 300, four seats end at +900 for the winner and -300 for each loser. The
  // entries are set, not added to, as these rounds have no running payments.
  if (!isSichuan()) {
    // The losers' gold goes to the winner: the rows add up to nothing.
    for (const Seat& other : seats_) deltas_[other.uid] = other.uid == seat.uid ? loss_ * (static_cast<long long>(seats_.size()) - 1) : -loss_;
    return end();
  }
  payTo(index, Act::kDrawWin, loss_, allPoint, points);
  // In game types 3 and 4 winners play on, so this count stays at all seats and only the wall ends
  // the round. In game type 6 the third win of four seats leaves one and ends it.
  const auto playing = std::count_if(seats_.begin(), seats_.end(), [this](const Seat& s) { return stillPlays(s); });
  if (playing <= 1) return end();
  turn_ = drawer;
  mustDiscard_ = false;
}

void LoopbackRoundReferee::concealedKong(std::size_t index, int tile) {
  Seat& seat = seats_[index];
  // The draw joins the hand first, so that removing every copy takes all four tiles whichever of
  // them was drawn.
  if (seat.draw) seat.hand.push_back(*seat.draw);
  seat.draw.reset();
  seat.hand.erase(std::remove(seat.hand.begin(), seat.hand.end(), tile), seat.hand.end());
  const std::vector<int> meld(kKongCopies, tile);
  seat.melds.push_back({{"action", Act::kAnGang}, {"cards", meld}, {"uid", seat.uid}});
  push({{"uid", seat.uid}, {"action", Act::kAnGang}, {"cards", meld}, {"nextUids", {seat.uid}}});
  // Paid before the replacement draw: an empty wall makes drawFor end the round, and the ended
  // hook must already get this payment.
  payTo(index, Act::kAnGang, kongLoss_, kConcealedKongPoints, {});
  // The kong's replacement tile, or the flow when the wall has none.
  if (drawFor(index, Act::kGangDraw)) mustDiscard_ = true;
}

void LoopbackRoundReferee::payTo(std::size_t index, int action, long long each, int allPoint, const std::vector<int>& points) {
  const int receiver = seats_[index].uid;
  pf::Table rows = pf::Table::array();
  long long received = 0;
  for (const Seat& other : seats_) {
    // In game type 6 earlier winners pay nothing more. The second winner of four seats gets 2 *
    // 300 = 600 at a stake of 300, the first 900.
    if (other.uid == receiver || !stillPlays(other)) continue;
    deltas_[other.uid] -= each;
    received += each;
    rows.push_back({{"uid", other.uid}, {"status", mj::kLoseStatus}, {"deltaGold", -each}});
  }
  deltas_[receiver] += received;
  rows.push_back({{"uid", receiver}, {"status", mj::kWinStatus}, {"deltaGold", received}});
  pf::Table record = {{"uid", receiver}, {"action", action}, {"allPoint", allPoint}, {"settles", rows},
                      {"isWinAction", Act::kDrawWin == action}};
  if (!points.empty()) record["points"] = points;
  // Kept for the whole round, so that a restore can show the payments made before it.
  realTimeSettles_.push_back(record);
  hooks_.pushAll(mj::ON_SEAT_REAL_TIME_SETTLE, [&record](int) { return record; });
  if (hooks_.paid) hooks_.paid(deltas_);
}

void LoopbackRoundReferee::end() {
  // Cleared before the hook is called, so code run by the hook finds the round over and
  // runningDeltaOf gives 0. The ended, pushAll and connected hooks are called without a test and
  // must be set.
  running_ = false;
  hooks_.ended(deltas_);
}

// Starts after the given seat and goes round the desk at most once. When no other seat still
// plays, it gives back the index it was given.
std::size_t LoopbackRoundReferee::nextPlaying(std::size_t index) const {
  std::size_t candidate = next(index);
  while (candidate != index && !stillPlays(seats_[candidate])) candidate = next(candidate);
  return candidate;
}

// Every hand was dealt face up, so a draw names its tile to every seat as well.
void LoopbackRoundReferee::push(pf::Table action) {
  // The number, the kept action and its time are all updated before the push, so a restore made
  // while it is being sent already carries this action.
  action["number"] = ++number_;
  lastAction_ = action;
  stampLastTime();
  // The callback refers to a local record, so pushAll has to call it before returning and must not
  // keep it for later.
  hooks_.pushAll(mj::ON_SEAT_LAST_ACTION, [&action](int) { return action; });
}

pf::Table LoopbackRoundReferee::restore(int viewer) const {
  // Between games there is no table to give back.
  if (!running_) return code(kOk);
  pf::Table seat = seatTable(viewer, false);
  if (lastTime_) seat["lastTime"] = *lastTime_;
  return {{"code", kOk}, {"seat", seat}};
}

long long LoopbackRoundReferee::runningDeltaOf(int uid) const {
  const auto delta = deltas_.find(uid);
  // Zero once the round is over, because the ended hook has then been given the changes and adding
  // them again would count them twice.
  return running_ && delta != deltas_.end() ? delta->second : 0;
}

void LoopbackRoundReferee::stampLastTime() {
  // Without a clock the time is cleared, so a restore never carries one left from an earlier
  // action.
  lastTime_ = hooks_.serverTime ? std::optional<std::int64_t>(hooks_.serverTime()) : std::nullopt;
}

// A hand that is not shown carries no tile list, but its discards, melds, void suit, ready mark
// and wins are given to every viewer.
pf::Table LoopbackRoundReferee::handTable(const Seat& seat, bool shown, bool needStart) const {
  pf::Table hand = {{"uid", seat.uid}, {"ready", true}, {"host", seat.host}};
  if (shown) {
    std::vector<int> tiles = seat.hand;
    if (seat.draw) tiles.push_back(*seat.draw);
    hand["handList"] = tiles;
    // The draw is also the last tile of handList; this field tells which one it is. At the start
    // it is left out, and the banker simply has fourteen tiles.
    if (seat.draw && !needStart) hand["draw"] = *seat.draw;
  }
  pf::Table outs = pf::Table::array();
  for (int out : seat.outs) outs.push_back({{"card", out}, {"status", 0}});
  if (!outs.empty()) hand["outList"] = outs;
  if (!seat.melds.empty()) hand["pairList"] = seat.melds;
  if (seat.lack) hand["lack"] = *seat.lack;
  if (seat.ting) hand["ting"] = true;
  if (!seat.won.empty()) {
    hand["didWinCards"] = seat.won;
    hand["drawWinCards"] = seat.won;
    // Only in game type 6 does a win take the seat out of the play, so only there is it marked as
    // finished.
    if (!winsMore()) hand["chargeStatus"] = kWinEnd;
  }
  return hand;
}

pf::Table LoopbackRoundReferee::seatTable(int viewer, bool needStart) const {
  pf::Table players = pf::Table::array();
  pf::Table cards = pf::Table::array();
  // A viewer without a seat counts as an onlooker and gets all the hands.
  const bool viewerSeated = seatOf(viewer) != nullptr;
  for (std::size_t i = 0; i < seats_.size(); ++i) {
    const Seat& seat = seats_[i];
    const bool robot = hooks_.isRobot && hooks_.isRobot(seat.uid);
    pf::Table player = {{"uid", seat.uid}, {"isRobot", robot}, {"online", true}, {"host", seat.host},
                        {"position", static_cast<int>(i) + 1}};
    if (hooks_.nickname) player["nickname"] = hooks_.nickname(seat.uid);
    // The gold as the round's running payments leave it, as the heads were last told.
    if (hooks_.gold) player["gold"] = std::max(0LL, hooks_.gold(seat.uid) + runningDeltaOf(seat.uid));
    // Merged after the basic fields, so a profile should hold only fields of its own.
    if (hooks_.profile) player.update(hooks_.profile(seat.uid));
    players.push_back(std::move(player));
    // At the start every table gets every seat's tiles for the deal. An onlooker's table holds
    // them all the time: which hand it shows face up follows the seat that let him see it, so a
    // grant needs nothing more from the server.
    cards.push_back(handTable(seat, needStart || !viewerSeated || seat.uid == viewer, needStart));
  }
  // A room's id is its hall's followed by one digit (room 4021 of hall 402): the private hall
  // gives the round its mode. As a server's table, it names the room and its stake only: the
  // client finds the variant, the seats and the action time in its room catalogue.
  const pf::Table room = {{"hall", roomId_ / 10}, {"room", roomId_}, {"base", roomBase(roomId_)}};
  // Needs at least one seat; start and restore build the table only for a running round, which has
  // them.
  pf::Table table = {{"bid", seats_.front().uid},
                     {"status", lacking_ ? mj::kSeatLack : mj::kSeatPlaying},
                     {"gameId", gameId_},
                     {"room", room},
                     {"players", players},
                     {"playerCards", cards},
                     {"lastAction", lastAction_}};
  if (!realTimeSettles_.empty()) table["realTimeSettles"] = realTimeSettles_;
  return table;
}

}  // namespace testsupport
