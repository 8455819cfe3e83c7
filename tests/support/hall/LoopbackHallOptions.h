#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Result.h"

namespace testsupport {

// The command line of the local hall server: the data folder it writes the client's settings
// into, how long it runs, the ports it listens on and how it sends its heartbeat.
struct LoopbackHallOptions {
  static constexpr double kDefaultMinutes = 20;

  std::string dataDir;
  double minutes = kDefaultMinutes;
  int tcpPort = 0;   // 0: a free port the system chooses
  int httpPort = 0;  // 0: a free port the system chooses
  // Heartbeats stop this many seconds after the start; none: they never stop.
  std::optional<double> heartbeatFor;
  bool help = false;

  // The arguments after the program's name. A refusal names what is wrong.
  static pf::Result<LoopbackHallOptions> parse(const std::vector<std::string>& args);
  static std::string usage(const std::string& program);
};

}  // namespace testsupport
