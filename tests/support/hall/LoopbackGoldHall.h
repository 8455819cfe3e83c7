#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Table.h"
#include "support/hall/LoopbackGameServer.h"
#include "support/hall/LoopbackRoundReferee.h"
#include "support/hall/LoopbackWallet.h"

namespace testsupport {

// The gold tables of the loopback hall, in every online gold hall (201-206, each of its game
// type), one table for each player: an enter seats him with the other players the server finds
// him (one in the two-player hall, three elsewhere; people to the client, whom the server plays)
// and deals at once, the player as the banker. The round's referee plays the others, and the own
// seat when it is on auto-play or its owner let its time run out (the room's action time and
// kGrace more) or left the table; a dropped connection keeps the round, which a restore gives
// back. Every win pays the room's base from each loser (a concealed kong a third of it). The end
// of a round is told with the settlement (each seat's gold, gold change and the experience it
// earned: kWinExp for a win, kRoundExp else), each seat's gold and the player's new total with the
// experience earned, which moves his level and streaks as the hall keeps them. The
// table's player records carry each seat's sex and current winning streak, which a win adds to
// and any other end of a round clears.
//
// The room rules: an enter, ready or change is refused with LACK_OF_GOLD below the room's
// minimum and with TOO_MUCH_GOLD at or above its maximum (when it has one); an enter that names
// the hall only takes the highest room the gold fits. A player whose gold fell below the room's
// minimum at a settlement is told he is out (on_seat_force_leave) and his table is closed. Between
// rounds the player readies at the same table (an other who went broke is replaced), changes to
// a new one, or leaves; a forced leave during a round gives his seat to the server, which plays
// it out at once.
//
// The seat messages of a player go to the table he sits at now. The client leaves a gold table
// for home without a leave; a player who then enters a friend room leaves his gold table, as a
// real server lets him go: a finished table is closed, and a round still running is played out by
// the server without telling him of it (his gold is still paid), while his requests go to the room.
class LoopbackGoldHall {
 public:
  static constexpr double kGrace = 5;
  static constexpr int kFirstOther = 3200001;
  static constexpr long long kWinExp = 20;
  static constexpr long long kRoundExp = 10;

  // `nickname` names a player of the hall as his table shows him, `sex` gives his sex (none: the
  // players of the hall carry none); the others alternate, a man first.
  LoopbackGoldHall(LoopbackGameServer& server, LoopbackWallet& wallet, std::function<std::string(int uid)> nickname,
                   std::function<int(int uid)> sex = nullptr);

  // The server's clock, whole seconds: a restore tells by it when the table's last action was
  // applied (none: it does not tell).
  void setServerTime(std::function<std::int64_t()> now) { serverTime_ = std::move(now); }
  // The server's turn clock at `seconds` of the hall's clock: a seat whose owner's time is up is
  // played.
  void step(double seconds);
  // The room of the player's round under way; none between rounds.
  std::optional<int> runningRoomOf(int uid) const;
  // The referee of the player's table; none when he sits at none.
  const LoopbackRoundReferee* refereeOf(int uid) const;
  // The others at the player's table, in desk order after him.
  std::vector<int> othersOf(int uid) const;
  long long goldOf(int uid) const;

 private:
  using Received = LoopbackGameServer::Received;
  using Handler = pf::Table (LoopbackGoldHall::*)(int sender, const pf::Table& request);
  struct Table {
    int uid = 0;
    int room = 0;
    std::vector<int> others;
    bool left = false;    // the owner left the table during the round: the server plays his seat
    bool closed = false;  // forced out: the table takes no ready
    bool elsewhere = false;  // the owner sits at another table: nothing of this one is pushed to him
    std::unique_ptr<LoopbackRoundReferee> referee;
    int watchedNumber = -1;  // the action number the turn clock runs for, and since when
    double watchedSince = 0;
  };

  // The seat messages of a player at a gold table; any other goes on to the answerer before.
  void on(const char* name, Handler handler, bool ownsAll = false);
  Table* tableOf(int uid);
  const Table* tableOf(int uid) const;
  // The room a request may play in, or the code that refuses it.
  struct RoomChoice {
    int room = 0;
    int refusal = 0;
  };
  RoomChoice roomFor(int uid, int hall, int room) const;
  Table& seat(int uid, int room, bool newOthers);
  void deal(Table& table);
  LoopbackRoundReferee::Hooks hooksFor(Table& table);
  void settle(Table& table, const std::map<int, long long>& deltas);
  void pushRunningGold(const Table& table, const std::map<int, long long>& running);
  void push(int uid, const char* name, const pf::Table& record);
  // A push of the table to its owner, while he sits at it.
  void tell(const Table& table, const char* name, const pf::Table& record);
  // Answers the friend-room enter as before and lets a player who entered leave his gold table.
  void leaveForFriendRooms();
  void leaveTable(int uid);
  std::string nicknameOf(int uid) const;
  pf::Table profileOf(int uid) const;
  // The experience line a settlement gives for a gold change: kWinExp for a win, kRoundExp else.
  static pf::Table expEarned(long long delta);

  pf::Table enter(int sender, const pf::Table& request);
  pf::Table ready(int sender, const pf::Table& request);
  pf::Table change(int sender, const pf::Table& request);
  pf::Table leave(int sender, const pf::Table& request);
  pf::Table forceLeave(int sender, const pf::Table& request);
  pf::Table action(int sender, const pf::Table& request);
  pf::Table lack(int sender, const pf::Table& request);
  pf::Table host(int sender, const pf::Table& request);
  pf::Table nohost(int sender, const pf::Table& request);
  pf::Table restore(int sender, const pf::Table& request);

  LoopbackGameServer& server_;
  LoopbackWallet& wallet_;
  std::function<std::string(int)> nickname_;
  std::function<int(int)> sex_;
  std::function<std::int64_t()> serverTime_;
  std::map<int, int> streaks_;  // current winning streak of the others; the players' is their experience's
  std::map<int, std::unique_ptr<Table>> tables_;  // by player
  std::vector<std::unique_ptr<Table>> playedOut_;  // left for another table while a round ran
  std::map<int, long long> othersGold_;
  int nextOther_ = kFirstOther;
  int nextGameId_ = 700001;
};

}  // namespace testsupport
