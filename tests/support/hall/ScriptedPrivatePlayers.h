#pragma once
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "support/hall/LoopbackPrivateRoomService.h"

namespace testsupport {

// Players of the loopback private-room service without a connection who act as people at a
// friend table do: they join a room by its number, agree to the host's settings and get ready after
// every settlement; the first of them may host a room of his own and set up a series once its desk
// is full. A game dealt at a table they sit at is played by the room's referee once the deal has
// had its time, and a connected seat there that is on auto-play is moved by the referee when its
// owner's client has not moved it kHostSeconds after the move came due. Each act waits `delay`
// seconds after it became due, so that a person at the desktop client sees the desk between the
// steps.
class ScriptedPrivatePlayers {
 public:
  struct Series {
    int roundNum = 2;
    int roomId = 4021;
    int payType = 1;  // each pays his share
  };
  static constexpr double kDealSeconds = 4;
  static constexpr double kHostSeconds = 8;

  ScriptedPrivatePlayers(LoopbackPrivateRoomService& service, std::vector<int> uids, double delay = 0);

  const std::vector<int>& getUids() const { return uids_; }
  // Each player looks the room up by its number, becomes its host's card friend (as though the
  // host had taken his application) and enters it; the first refusal's code, else 200.
  int joinByNumber(int rid);
  // The first player opens his own room and sets up this series once its desk is full (again after
  // a refusal, but not after the series has been played). Gives the room's number.
  int hostSeries(Series series);
  // Acts on the rooms as they stand at `seconds` of any steady clock.
  void step(double seconds);

 private:
  enum class Act { kSetSeries, kAgree, kReady, kPlay };
  // True once the act has been due for `delay` seconds; forgets it when it is not due.
  bool ripe(int uid, Act act, bool due, double seconds);
  void stepPlayer(int uid, double seconds);
  void stepReferee(int host, double seconds);

  LoopbackPrivateRoomService& service_;
  std::vector<int> uids_;
  double delay_ = 0;
  std::optional<Series> series_;
  bool seriesPlayed_ = false;
  std::map<std::pair<int, Act>, double> dueSince_;
  // host -> the number of the round's last action when an auto-played seat's move came due, and the
  // time it came due
  std::map<int, std::pair<int, double>> hostedDue_;
  // host -> the deal of his referee that was played on (a void-suit choice may follow it)
  std::map<int, int> dealPlayed_;
};

}  // namespace testsupport
