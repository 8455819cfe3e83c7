#pragma once
#include <cstdint>
#include <map>

#include "support/hall/LoopbackGameServer.h"

namespace testsupport {

// The game server's daily sign-in on a loopback server: one sign state per uid. It answers
// "user_sign_info_new" with the state and "user_get_sign_award_new" by taking today (setting its bit
// in the red-envelope calendar) and granting the day's award: gold 1000 plus 100 per day, and on a
// red-envelope day a red envelope of 88. A day already taken is refused with kAlreadySigned.
class LoopbackSignIn {
 public:
  static constexpr int kAlreadySigned = 2001;

  struct State {
    int signType = 0;
    bool todayIsSigned = false;
    int todaySignDay = 1;
    bool redSignOpen = false;
    std::int64_t redSignStatus = 0;
    int redSignNowDay = 1;
  };

  explicit LoopbackSignIn(LoopbackGameServer& server);

  void setState(std::int64_t uid, State state) { states_[uid] = state; }
  const State& stateOf(std::int64_t uid) { return states_[uid]; }
  static pf::Table toTable(const State& state);
  // The uid's sign state as the profile push after the login carries it.
  void pushSystemInfo(LoopbackGameServer& server, int connection, std::int64_t uid) {
    server.pushTo(connection, "on_user_system_info", toTable(stateOf(uid)));
  }

 private:
  pf::Table awardFor(const LoopbackGameServer::Received& request);

  std::map<std::int64_t, State> states_;
};

}  // namespace testsupport
