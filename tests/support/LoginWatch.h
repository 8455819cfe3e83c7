#pragma once
#include <cstdint>
#include <optional>

#include "support/hall/LoopbackGameServer.h"

namespace testsupport {

// The connections one uid logs in on, each told once: a server that greets every login of the
// player (a reconnection or a restarted client comes on a new connection) asks it at each step.
class LoginWatch {
 public:
  LoginWatch(LoopbackGameServer& server, std::int64_t uid) : server_(server), uid_(uid) {}

  // The uid's open connection when it has not been told yet, else nothing.
  std::optional<int> newLogin();

 private:
  LoopbackGameServer& server_;
  std::int64_t uid_;
  std::optional<int> told_;
};

}  // namespace testsupport
