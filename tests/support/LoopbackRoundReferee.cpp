#include "support/LoopbackRoundReferee.h"

#include <algorithm>

#include "rules/mahjongLogic/MjAction.h"
#include "services/configs/fromExcel/RoomClientConfig.h"
#include "services/network/NetCode.h"
#include "services/network/ProtoConfig.h"
#include "platform/base/TableReader.h"
#include "support/HandNotation.h"

namespace testsupport {

namespace {

constexpr int kOk = 200;
constexpr std::size_t kWinner = 0;

}  // namespace

// The banker is dealt nine gates with the characters 5 as its fourteenth tile: it wins by its own
// draw at once. Should the banker's seat be connected, the others' draws follow a discard; nobody
// can claim the second seat's north or the third seat's dot 1.
const std::vector<std::vector<int>>& LoopbackRoundReferee::hands() {
  static const std::vector<std::vector<int>> wall = {ids("1w 1w 1w 2w 3w 4w 5w 6w 7w 8w 9w 9w 9w 5w"),
                                                     ids("8s 8s 9s 9s 7t 7t E E S S W W B"),
                                                     ids("1s 1s 1s 2s 3s 4s 5s 6s 7s 8t 8t 8t Z"),
                                                     ids("2s 3s 4s 5s 6s 2t 3t 4t 5t 6t Z Z F")};
  return wall;
}

const std::vector<int>& LoopbackRoundReferee::draws() {
  static const std::vector<int> wall = {tileId("5w"), tileId("N"), tileId("1t"), tileId("F")};
  return wall;
}

void LoopbackRoundReferee::start(const std::vector<int>& seats, int gameId, int roomId) {
  seats_.clear();
  for (std::size_t i = 0; i < seats.size() && i < hands().size(); ++i) {
    Seat seat{seats[i], hands()[i], {}, std::nullopt};
    if (seat.hand.size() == 14) {
      seat.draw = seat.hand.back();
      seat.hand.pop_back();
    }
    seats_.push_back(seat);
  }
  gameId_ = gameId;
  roomId_ = roomId;
  number_ = 1;
  turn_ = 0;
  mustDiscard_ = true;
  running_ = seats_.size() == hands().size();
  if (!running_) return;
  // The start names the banker as the seat to move: without it no seat is offered its discard or
  // its win.
  const int banker = seats_.front().uid;
  lastAction_ = {{"action", mj::MjAction::kGameStart}, {"number", 1}, {"uid", banker}, {"nextUids", {banker}}};
  hooks_.pushAll(mj::ON_SEAT_START, [this](int viewer) { return seatTable(viewer, std::nullopt, true); });
}

std::optional<int> LoopbackRoundReferee::getAwaited() const {
  if (!running_) return std::nullopt;
  return seats_[turn_].uid;
}

void LoopbackRoundReferee::play() {
  while (running_) {
    Seat& seat = seats_[turn_];
    if (!mustDiscard_) {
      drawFor(turn_);
      mustDiscard_ = true;
    }
    if (hooks_.connected(seat.uid)) return;
    if (turn_ == kWinner) return win(turn_);
    discardFor(turn_, *seat.draw);
  }
}

pf::Table LoopbackRoundReferee::action(int sender, const pf::Table& request) {
  if (!running_ || seats_[turn_].uid != sender || !mustDiscard_) return {{"code", mj::NetCode::SEAT::NOT_ENTER}};
  if (pf::TableReader::fieldOr(request, "number", 0) != number_ + 1) {
    return {{"code", mj::NetCode::SEAT::SEAT_NUMBER_ERROR}};
  }
  const int kind = pf::TableReader::fieldOr(request, "action", 0);
  const pf::Table cards = pf::TableReader::field(request, "cards");
  const int tile = cards.is_array() && !cards.empty() && cards[0].is_number_integer() ? cards[0].get<int>() : 0;
  if (kind == mj::MjAction::kDrawWin && turn_ == kWinner) {
    win(turn_);
    return {{"code", kOk}};
  }
  Seat& seat = seats_[turn_];
  const bool held = seat.draw == tile || std::find(seat.hand.begin(), seat.hand.end(), tile) != seat.hand.end();
  if (kind != mj::MjAction::kDiscard || !held) return {{"code", mj::NetCode::SEAT::POP_CARD_NOT_EXIST}};
  discardFor(turn_, tile);
  play();
  return {{"code", kOk}};
}

void LoopbackRoundReferee::drawFor(std::size_t index) {
  Seat& seat = seats_[index];
  seat.draw = draws()[index];
  push({{"uid", seat.uid}, {"action", mj::MjAction::kDraw}, {"cards", {*seat.draw}}, {"nextUids", {seat.uid}}});
}

void LoopbackRoundReferee::discardFor(std::size_t index, int tile) {
  Seat& seat = seats_[index];
  if (seat.draw != tile) {
    seat.hand.erase(std::find(seat.hand.begin(), seat.hand.end(), tile));
    if (seat.draw) seat.hand.push_back(*seat.draw);
  }
  seat.draw.reset();
  seat.outs.push_back(tile);
  const std::size_t drawer = next(index);
  push({{"uid", seat.uid}, {"action", mj::MjAction::kDiscard}, {"cards", {tile}}, {"nextUids", {seats_[drawer].uid}}});
  turn_ = drawer;
  mustDiscard_ = false;
}

void LoopbackRoundReferee::win(std::size_t index) {
  const Seat& seat = seats_[index];
  const int tile = seat.draw.value_or(0);
  const pf::Table hu = {{"uid", seat.uid}, {"action", mj::MjAction::kDrawWin}, {"allPoint", 88}, {"points", {1}}};
  push({{"uid", seat.uid}, {"action", mj::MjAction::kDrawWin}, {"cards", {tile}}, {"hu", hu}, {"huList", {hu}}});
  running_ = false;
  // The loser's gold goes to the winner: the rows add up to nothing.
  std::map<int, long long> deltas;
  for (const Seat& other : seats_) deltas[other.uid] = other.uid == seat.uid ? kLoss * (static_cast<long long>(seats_.size()) - 1) : -kLoss;
  hooks_.ended(deltas);
}

// Every hand was dealt face up, so a draw names its tile to every seat as well.
void LoopbackRoundReferee::push(pf::Table action) {
  action["number"] = ++number_;
  lastAction_ = action;
  hooks_.pushAll(mj::ON_SEAT_LAST_ACTION, [&action](int) { return action; });
}

pf::Table LoopbackRoundReferee::restore(int viewer, std::optional<int> shownUid) const {
  // Between games there is no table to give back.
  if (!running_) return {{"code", kOk}};
  return {{"code", kOk}, {"seat", seatTable(viewer, shownUid, false)}};
}

pf::Table LoopbackRoundReferee::seatTable(int viewer, std::optional<int> shownUid, bool needStart) const {
  pf::Table players = pf::Table::array();
  pf::Table cards = pf::Table::array();
  const bool viewerSeated = std::any_of(seats_.begin(), seats_.end(), [viewer](const Seat& s) { return s.uid == viewer; });
  for (std::size_t i = 0; i < seats_.size(); ++i) {
    const Seat& seat = seats_[i];
    const bool robot = hooks_.isRobot && hooks_.isRobot(seat.uid);
    pf::Table player = {{"uid", seat.uid}, {"isRobot", robot}, {"online", true}, {"position", static_cast<int>(i) + 1}};
    if (hooks_.nickname) player["nickname"] = hooks_.nickname(seat.uid);
    players.push_back(std::move(player));
    pf::Table hand = {{"uid", seat.uid}, {"ready", true}};
    // At the start the seated players' tables get every seat's tiles for the deal; an onlooker's
    // never: he gets a seat's concealed tiles only once that seat let him see them.
    if ((needStart && viewerSeated) || seat.uid == viewer || seat.uid == shownUid) {
      std::vector<int> tiles = seat.hand;
      if (seat.draw) tiles.push_back(*seat.draw);
      hand["handList"] = tiles;
      if (seat.draw && !needStart) hand["draw"] = *seat.draw;
    }
    pf::Table outs = pf::Table::array();
    for (int out : seat.outs) outs.push_back({{"card", out}, {"status", 0}});
    if (!outs.empty()) hand["outList"] = outs;
    cards.push_back(hand);
  }
  // A room's id is its hall's followed by one digit (room 4021 of hall 402): the private hall
  // gives the round its mode. The base is the shipped room's, as a server's would be: the client
  // takes the round's room record into its room catalogue.
  return {{"bid", seats_.front().uid},
          {"status", 2},
          {"gameId", gameId_},
          {"room", {{"hall", roomId_ / 10}, {"room", roomId_}, {"base", roomBase(roomId_)}, {"playerCount", 4}, {"gameType", kGameType}}},
          {"players", players},
          {"playerCards", cards},
          {"lastAction", lastAction_}};
}

long long LoopbackRoundReferee::roomBase(int roomId) {
  for (const auto& row : mj::RoomClientConfig().get().rows()) {
    if (pf::TableReader::fieldAs<int>(row, "roomId") == roomId) return pf::TableReader::fieldAs<long long>(row, "base").value_or(1);
  }
  return 1;
}

}  // namespace testsupport
