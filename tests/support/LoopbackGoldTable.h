#pragma once
#include <optional>
#include <string>

#include "platform/base/Table.h"
#include "support/LoopbackGameServer.h"
#include "support/LoopbackRoundReferee.h"

namespace testsupport {

// The gold tables of the loopback server for one player: entering a room seats him with three
// other players and deals at once, the player as the banker; the referee plays the others (none of
// them is on a connection) and waits for the player's moves, or plays for him on auto-play. They are people, not the server's
// robots: a table of robots only is one the client plays by itself. A restore gives the table as it
// stands; while a round runs, the player's profile names its room, as a server does for a player
// who comes back.
class LoopbackGoldTable {
 public:
  static constexpr int kOthers[] = {3100001, 3100002, 3100003};

  LoopbackGoldTable(LoopbackGameServer& server, int uid);

  // The room of the round under way; none between rounds.
  std::optional<int> runningRoom() const;
  const LoopbackRoundReferee& referee() const { return referee_; }

 private:
  using Received = LoopbackGameServer::Received;
  pf::Table enter(const Received& request);
  void push(const char* name, const pf::Table& record);

  LoopbackGameServer& server_;
  int uid_;
  int room_ = 0;
  int nextGameId_ = 1;
  LoopbackRoundReferee referee_;
};

}  // namespace testsupport
