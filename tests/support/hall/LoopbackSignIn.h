#pragma once
#include <cstdint>
#include <functional>
#include <map>

#include "support/hall/LoopbackGameServer.h"

namespace testsupport {

// The game server's daily sign-in on a loopback server: one sign state per uid. It answers
// "user_sign_info_new" with the state and "user_get_sign_award_new" by taking today (setting its bit
// in the red-envelope calendar) and granting the day's award of the calendar in use, as the client's
// tables show it: the day's items, and on a VIP-double day its VIP items to a player of a VIP level
// above 0; on a day of a red envelope, one of kRedEnvelope first; of a day that draws one of its
// items, the likeliest. A day already taken is refused with kAlreadySigned.
class LoopbackSignIn {
 public:
  static constexpr int kAlreadySigned = 2001;
  static constexpr int kRedEnvelope = 88;

  struct State {
    int signType = 0;
    bool todayIsSigned = false;
    int todaySignDay = 1;
    bool redSignOpen = false;
    std::int64_t redSignStatus = 0;
    int redSignNowDay = 1;
  };

  explicit LoopbackSignIn(LoopbackGameServer& server);

  // The VIP level of a player, for the VIP items of a VIP-double day; none: nobody is a VIP.
  void setVipLevelOf(std::function<int(std::int64_t uid)> vipLevel) { vipLevel_ = std::move(vipLevel); }

  void setState(std::int64_t uid, State state) { states_[uid] = state; }
  const State& stateOf(std::int64_t uid) { return states_[uid]; }
  static pf::Table toTable(const State& state);
  // The uid's sign state as the profile push after the login carries it.
  void pushSystemInfo(LoopbackGameServer& server, int connection, std::int64_t uid) {
    server.pushTo(connection, "on_user_system_info", toTable(stateOf(uid)));
  }

 private:
  pf::Table awardFor(const LoopbackGameServer::Received& request);
  // The row of today in the calendar the state is in; none past the calendar's end.
  static const pf::Table* dayRow(const State& state);

  std::map<std::int64_t, State> states_;
  std::function<int(std::int64_t uid)> vipLevel_;
};

}  // namespace testsupport
