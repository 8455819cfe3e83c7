#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Table.h"
#include "support/hall/LoopbackRoundDeal.h"

namespace testsupport {

// The referee of one private-room round on the loopback server, dealt from a fixture wall
// (LoopbackRoundDeal). Nobody claims a discard; every action is numbered one past the last.
//
// The seats it plays are the scripted ones (no connection) and the seats on auto-play (a seat asks
// for it with the host request and hands it back with the no-host request; the table hears both).
// Such a seat names the suit it holds the fewest of as its void suit, draws, wins by its own draw
// on a tile of its waits (once a round) and else lets the drawn tile go. A connected seat is waited
// for: its void suit, discard, ready declaration, self-drawn win or concealed kong is taken as it
// sends it. On auto-play its owner's client plays it; the referee moves it only when told that its
// owner's time is up (playOn), as a server gives a client a moment before it plays for him.
//
// National-standard rounds (two-player ones too, game type 1) and the Guiyang rounds (game type 5,
// dealt the Sichuan suit tiles) end with the first win. The Sichuan rounds (game types 3, 4 and 6)
// open with the void-suit choice, pay every win and concealed kong at once in a running settlement
// and go on after a win (in blood battle without the winner) until the wall is empty or one seat
// is left playing.
//
// The round's table is kept as it stands after each action, so that a restore gives the table as
// the asker sees it: a seated player gets his own hand, the other hands as their count of tiles
// facing down (id 0); an onlooker gets every hand, of which his table shows face up only the one
// whose seat let him see it. With a server clock the restore also
// gives the time of the last action (a start message need not: it is sent as it happens).
class LoopbackRoundReferee {
 public:
  // The gold each loser pays the winner; each other seat pays the maker of a concealed kong.
  static constexpr long long kLoss = 300;
  static constexpr long long kKongLoss = 100;
  static constexpr int kGameType = 2;  // national-standard popular

  struct Hooks {
    // Pushes to every connected member of the room the record as that member sees it.
    std::function<void(const char* name, const std::function<pf::Table(int viewer)>& recordFor)> pushAll;
    std::function<bool(int uid)> connected;
    // A seated player's nickname, as the table's player records carry it.
    std::function<std::string(int uid)> nickname;
    // Whether a seated player is one of the server's robots; none: nobody is.
    std::function<bool(int uid)> isRobot;
    // A seated player's gold, as the table's player records carry it; none: they carry none.
    std::function<long long(int uid)> gold;
    // More fields of a seated player's record (his sex, icon, current streak), as a server's
    // player records carry them; none: they carry none.
    std::function<pf::Table(int uid)> profile;
    // A running settlement was paid: the round's gold changes so far ({uid, delta}); none: nothing
    // more is told.
    std::function<void(const std::map<int, long long>& running)> paid;
    // The round ended with these gold changes ({uid, delta}).
    std::function<void(const std::map<int, long long>& deltas)> ended;
    // The server's clock (whole seconds): a restore tells when the last action was applied, so
    // that the turn's countdown goes on where it was; none: the restore does not tell it.
    std::function<std::int64_t()> serverTime;
  };

  explicit LoopbackRoundReferee(Hooks hooks) : hooks_(std::move(hooks)) {}

  // What each loser pays a win and each other seat a concealed kong, from the next payment on
  // (kLoss and kKongLoss until set): a gold table's are its room's.
  void setStakes(long long loss, long long kongLoss) {
    loss_ = loss;
    kongLoss_ = kongLoss;
  }

  // Deals to the seats (desk order, banker first) the deal of the game type. The play waits for
  // playOn, as a server gives the tables time to deal.
  void start(const std::vector<int>& seats, int gameId, int roomId, int gameType = kGameType);
  // Plays the scripted seats, and one move of a connected seat on auto-play that is awaited,
  // until a connected seat must move or the round ends.
  void playOn() { play(true); }
  // Gives the round up unsettled (its private series was ended): nobody moves in it any more.
  void stop() { running_ = false; }
  // Whether the move awaited (a void suit, a discard) is that of a connected seat on auto-play.
  bool awaitsHostedMove() const;
  bool isRunning() const { return running_; }
  int getNumber() const { return number_; }
  // The rounds dealt so far.
  int getDeals() const { return deals_; }
  int getGameType() const { return gameType_; }
  int getGameId() const { return gameId_; }
  // The server time of the last action; none without a server clock.
  std::optional<std::int64_t> getLastTime() const { return lastTime_; }
  // The seat whose move is awaited; none while no round runs.
  std::optional<int> getAwaited() const;
  std::optional<bool> isHosted(int uid) const;
  std::optional<int> lackOf(int uid) const;
  // The seat's self-drawn wins this round.
  std::size_t winsOf(int uid) const;
  // A connected seat's action request: code 200 when it is a move the round awaits.
  pf::Table action(int sender, const pf::Table& request);
  // A seat's void suit (1 characters, 2 bamboo, 3 dots) while the Sichuan round chooses them.
  pf::Table lack(int sender, const pf::Table& request);
  // Auto-play on and off for the sender's seat, pushed to the table.
  pf::Table host(int sender);
  pf::Table nohost(int sender);
  // The table as `viewer` sees it. Without a running game the answer carries no table.
  pf::Table restore(int viewer) const;
  // The room's base in the shipped room table (1 for a room it does not hold) and its game type
  // (national-standard popular for such a room).
  static long long roomBase(int roomId);
  static int roomGameType(int roomId);

 private:
  struct Seat {
    int uid = 0;
    std::vector<int> hand;
    std::vector<int> outs;
    std::optional<int> draw;
    std::optional<int> lack;
    bool host = false;
    bool ting = false;
    std::vector<int> won;      // the tiles it won on, by its own draw
    pf::Table melds = pf::Table::array();
  };
  bool isSichuan() const { return gameType_ == 3 || gameType_ == 4 || gameType_ == 6; }
  bool winsMore() const { return gameType_ != 6; }
  static const LoopbackRoundDeal& dealOf(int gameType);
  // The patterns of a win by the own draw: the deals' winning hands are full flushes.
  std::vector<int> winPoints() const;
  // A seat the referee plays: without a connection, or on auto-play.
  bool playsFor(const Seat& seat) const { return seat.host || !hooks_.connected(seat.uid); }
  // A connected seat on auto-play: its owner's client may still move it.
  bool waitsForOwner(const Seat& seat) const { return seat.host && hooks_.connected(seat.uid); }
  bool stillPlays(const Seat& seat) const { return winsMore() || seat.won.empty(); }
  Seat* seatOf(int uid);
  const Seat* seatOf(int uid) const;
  pf::Table setHost(int sender, bool host);
  pf::Table seatTable(int viewer, bool needStart) const;
  pf::Table handTable(const Seat& seat, bool shown, bool needStart) const;
  // `hostedMayMove`: a connected seat on auto-play that is awaited makes one move.
  void play(bool hostedMayMove = false);
  // The void suits of the seats it plays; true once every seat has one.
  bool chooseLacks(bool& hostedMayMove);
  void pushLack(const Seat& seat);
  bool scriptedWin(std::size_t index) const;
  // False when the wall is empty: the round has ended as a flow.
  bool drawFor(std::size_t index, int action);
  void discardFor(std::size_t index, int tile, int action);
  void win(std::size_t index);
  void concealedKong(std::size_t index, int tile);
  // Every other seat that still plays pays the seat; pushed as a running settlement.
  void payTo(std::size_t index, int action, long long each, int allPoint, const std::vector<int>& points);
  void end();
  void push(pf::Table action);
  void stampLastTime();
  std::size_t next(std::size_t index) const { return (index + 1) % seats_.size(); }
  std::size_t nextPlaying(std::size_t index) const;

  Hooks hooks_;
  std::vector<Seat> seats_;
  std::vector<int> wall_;
  std::size_t drawn_ = 0;
  const LoopbackRoundDeal* deal_ = nullptr;
  std::size_t turn_ = 0;
  bool mustDiscard_ = false;  // the seat at turn_ holds a drawn tile
  bool lacking_ = false;      // the Sichuan void-suit choice is under way
  bool running_ = false;
  int number_ = 0;
  int deals_ = 0;
  int gameId_ = 0;
  int roomId_ = 0;
  int gameType_ = kGameType;
  pf::Table lastAction_;
  std::optional<std::int64_t> lastTime_;  // the server time of the last action
  pf::Table realTimeSettles_ = pf::Table::array();
  std::map<int, long long> deltas_;
  // What the round's running payments have moved a seat's gold by while it runs.
  long long runningDeltaOf(int uid) const;
  long long loss_ = kLoss;
  long long kongLoss_ = kKongLoss;
};

}  // namespace testsupport
