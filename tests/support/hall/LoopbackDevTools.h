#pragma once
#include <cstdint>
#include <functional>
#include <map>

#include "support/hall/LoopbackBagScript.h"
#include "support/hall/LoopbackGameServer.h"

namespace testsupport {

// The game server's developer messages on a loopback server: the clock tool's
// "package_test_system_time" (a clock of its own that can be set and reset, and each player's
// registration time), "backpack_add_items" on the bag script's counts, the HTTP "bag_get_info"
// (from the same bag) and "usr_info", the system-message send and the limited-offer trigger.
class LoopbackDevTools {
 public:
  static constexpr int kLimitedOfferSeconds = 3600;

  // `realTime` is the server's own clock, which the tool moves by an offset; the bag script, when
  // given, holds the items.
  LoopbackDevTools(LoopbackGameServer& server, LoopbackBagScript* bag, std::function<std::int64_t()> realTime);

  // The server's clock: the real one, or the set one moved on with it.
  std::int64_t now() const { return realTime_() + offset_; }
  std::int64_t offset() const { return offset_; }
  std::optional<std::int64_t> registerTimeOf(std::int64_t uid) const;
  // The next clock request is refused with this code (0: none).
  void refuseNext(int code) { refuseNext_ = code; }

 private:
  pf::Table systemTime(const LoopbackGameServer::Received& request);
  pf::Table addItems(const LoopbackGameServer::Received& request);
  pf::Table bagInfo(const LoopbackGameServer::Received& request);

  LoopbackBagScript* bag_;
  std::function<std::int64_t()> realTime_;
  std::int64_t offset_ = 0;
  int refuseNext_ = 0;
  std::map<std::int64_t, std::int64_t> registerTimes_;
};

}  // namespace testsupport
