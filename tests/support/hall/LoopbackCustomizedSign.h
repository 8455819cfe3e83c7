#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "support/hall/LoopbackGameServer.h"

namespace testsupport {

// The game server's channel privilege sign-in on a loopback server, per uid: the resource version
// it expects, whether today's award is still open and the award's items. It answers the info
// request with the asking uid's state and the award request by closing the award (200) or, when
// it was closed already, with kTakenCode; setAwardCode makes the award request fail with that code
// and leaves the award open.
class LoopbackCustomizedSign {
 public:
  static constexpr int kTakenCode = 6001;

  struct State {
    std::string resVer = "1.0";
    bool enableAward = true;
    pf::Table items = pf::Table::array({{{"id", 101}, {"count", 3000}}, {{"id", 201}, {"count", 2}},
                                        {{"id", 5005}, {"count", 2}}});
  };

  explicit LoopbackCustomizedSign(LoopbackGameServer& server);

  void setState(std::int64_t uid, State state) { states_[uid] = std::move(state); }
  const State& stateOf(std::int64_t uid) { return states_[uid]; }
  void setAwardCode(int code) { awardCode_ = code; }

 private:
  pf::Table infoFor(const LoopbackGameServer::Received& request);
  pf::Table awardFor(const LoopbackGameServer::Received& request);

  std::map<std::int64_t, State> states_;
  int awardCode_ = 200;
};

}  // namespace testsupport
