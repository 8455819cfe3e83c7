#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Table.h"

namespace testsupport {

// The referee of one private-room round on the loopback server, dealt from a fixture wall: the
// banker (the first seat) wins by its own draw; seats that must move before it (a connected banker
// that lets go of a tile) draw the wall's tile and let it go. Nobody claims a discard. Seats
// without a connection are played by the referee; a connected seat's move waits for its action
// request. Every action is numbered one past the last.
//
// The round's table is kept as it stands after each action, so that a restore gives the table as
// the asker sees it: a seated player sees his own hand, an onlooker the hand he may look at; other
// hands are sent as their count of tiles facing down (id 0).
class LoopbackRoundReferee {
 public:
  // The gold each loser pays the winner.
  static constexpr long long kLoss = 300;
  static constexpr int kGameType = 2;  // national-standard popular

  struct Hooks {
    // Pushes to every connected member of the room the record as that member sees it.
    std::function<void(const char* name, const std::function<pf::Table(int viewer)>& recordFor)> pushAll;
    std::function<bool(int uid)> connected;
    // A seated player's nickname, as the table's player records carry it.
    std::function<std::string(int uid)> nickname;
    // Whether a seated player is one of the server's robots; none: nobody is.
    std::function<bool(int uid)> isRobot;
    // The round ended with these gold changes ({uid, delta}).
    std::function<void(const std::map<int, long long>& deltas)> ended;
  };

  explicit LoopbackRoundReferee(Hooks hooks) : hooks_(std::move(hooks)) {}

  // Deals to the seats (desk order, banker first). The play waits for playOn, as a server gives
  // the tables time to deal.
  void start(const std::vector<int>& seats, int gameId, int roomId);
  // Plays the scripted seats until a connected seat must move or the round ends.
  void playOn() { play(); }
  bool isRunning() const { return running_; }
  int getNumber() const { return number_; }
  // The seat whose move is awaited; none while no round runs.
  std::optional<int> getAwaited() const;
  // A connected seat's action request: code 200 when it is the move the fixture awaits.
  pf::Table action(int sender, const pf::Table& request);
  // The table as `viewer` sees it; `shownUid` is the hand an onlooker may look at. Without a
  // running game the answer carries no table.
  pf::Table restore(int viewer, std::optional<int> shownUid = std::nullopt) const;

 private:
  struct Seat {
    int uid = 0;
    std::vector<int> hand;
    std::vector<int> outs;
    std::optional<int> draw;
  };
  // The wall's tiles: each seat's 13, the banker's 14th, then the draws of seats 2, 3 and 4.
  static const std::vector<std::vector<int>>& hands();
  static const std::vector<int>& draws();
  // The room's base in the shipped room table; 1 for a room it does not hold.
  static long long roomBase(int roomId);
  pf::Table seatTable(int viewer, std::optional<int> shownUid, bool needStart) const;
  void play();
  void drawFor(std::size_t index);
  void discardFor(std::size_t index, int tile);
  void win(std::size_t index);
  void push(pf::Table action);
  std::size_t next(std::size_t index) const { return (index + 1) % seats_.size(); }

  Hooks hooks_;
  std::vector<Seat> seats_;
  std::size_t turn_ = 0;
  bool mustDiscard_ = false;  // the seat at turn_ holds a drawn tile
  bool running_ = false;
  int number_ = 0;
  int gameId_ = 0;
  int roomId_ = 0;
  pf::Table lastAction_;
};

}  // namespace testsupport
