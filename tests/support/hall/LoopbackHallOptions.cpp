/*
 * Turns the hall server's command line into a set of options, or into one line of text saying why
 * it is refused. A single pass sorts the arguments into options, whose values are checked as they
 * are read, and positional ones, which are judged after the loop, so both may be mixed in any
 * order. The small readers above the parser accept a text as a whole or not at all, and the parser
 * words the refusal.
 */
#include "support/hall/LoopbackHallOptions.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace testsupport {
namespace {

using Options = LoopbackHallOptions;

// The whole text must be the number: "80a" stops before the end, an empty text or "+80" gives an
// error, and "70000" parses but is out of range.
std::optional<int> portOf(const std::string& text) {
  int port = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, port);
  if (error != std::errc() || at != end || port < 1 || port > 65535) return std::nullopt;
  return port;
}

// A plain decimal number, whole text; none for anything else (also "inf" and "nan").
std::optional<double> numberOf(const std::string& text) {
  // This lets no sign or exponent through, so "-5" and "1e3" are refused here.
  if (text.empty() || text.find_first_not_of("0123456789.") != std::string::npos) return std::nullopt;
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  // "1.2.3" passes the character test, but strtod stops at the second dot; a run of digits too
  // long for a double becomes infinite.
  if (end != text.c_str() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Takes the value of an option given as "--name value" or "--name=value".
struct Arguments {
  const std::vector<std::string>& args;
  std::size_t next = 0;
  std::optional<std::string> inlineValue;

  // An inline value goes first and is handed out once; otherwise the next argument is used up,
  // whatever it looks like. None means the command line ended.
  std::optional<std::string> value() {
    if (inlineValue) return std::exchange(inlineValue, std::nullopt);
    if (next >= args.size()) return std::nullopt;
    return args[next++];
  }
};

}  // namespace

pf::Result<Options> LoopbackHallOptions::parse(const std::vector<std::string>& args) {
  Options options;
  std::vector<std::string> positional;
  Arguments in{args, 0, std::nullopt};
  while (in.next < args.size()) {
    std::string arg = args[in.next++];
    in.inlineValue.reset();
    // "--tcp-port=7000" becomes the name "--tcp-port" and the value "7000". The value is copied
    // before the name is cut, and a folder named "a=b" stays whole.
    if (arg.rfind("--", 0) == 0 && arg.find('=') != std::string::npos) {
      in.inlineValue = arg.substr(arg.find('=') + 1);
      arg.erase(arg.find('='));
    }
    // Help ends the parsing at once, so a missing data folder is no error here, but a bad option
    // before it is.
    if (arg == "--help" || arg == "-h") {
      options.help = true;
      return pf::Result<Options>::success(options);
    }
    if (arg == "--tcp-port" || arg == "--http-port") {
      const std::optional<std::string> text = in.value();
      const std::optional<int> port = text ? portOf(*text) : std::nullopt;
      if (!port) return pf::Result<Options>::failure(arg + " needs a port from 1 to 65535");
      (arg == "--tcp-port" ? options.tcpPort : options.httpPort) = *port;
    } else if (arg == "--heartbeat-for") {
      const std::optional<std::string> text = in.value();
      const std::optional<double> seconds = text ? numberOf(*text) : std::nullopt;
      if (!seconds) return pf::Result<Options>::failure("--heartbeat-for needs a number of seconds");
      options.heartbeatFor = *seconds;
    } else if (arg == "--no-heartbeat" && !in.inlineValue) {
      // Zero differs from an unset value, which means the heartbeat goes on without end.
      options.heartbeatFor = 0;
    } else if (arg.size() > 1 && arg[0] == '-') {
      // Quotes the argument as typed, since arg has lost its "=value" by now; "--no-heartbeat=1"
      // ends here too. A lone "-" counts as positional.
      return pf::Result<Options>::failure("unknown option " + args[in.next - 1]);
    } else {
      positional.push_back(arg);
    }
  }
  if (positional.empty()) return pf::Result<Options>::failure("the data folder is missing");
  if (positional.size() > 2) return pf::Result<Options>::failure("too many arguments: " + positional[2]);
  options.dataDir = positional[0];
  if (positional.size() == 2) {
    const std::optional<double> minutes = numberOf(positional[1]);
    // numberOf accepts "0", so zero minutes are turned away here.
    if (!minutes || *minutes <= 0) return pf::Result<Options>::failure("the minutes must be a number above 0");
    options.minutes = *minutes;
  }
  // Zero stands for a port not given, so two unset ports do not clash.
  if (options.tcpPort != 0 && options.tcpPort == options.httpPort) {
    return pf::Result<Options>::failure("--tcp-port and --http-port must differ");
  }
  return pf::Result<Options>::success(options);
}

std::string LoopbackHallOptions::usage(const std::string& program) {
  // The 20 minutes below are plain text and must be changed together with kDefaultMinutes.
  return "usage: " + program +
         " <data dir> [minutes] [options]\n"
         "A local game server for the desktop client: it writes <data dir>/network/servers.json, which\n"
         "points the client started with --data-dir <data dir> at it, and stops after the minutes given\n"
         "(20 when none are).\n"
         "  --tcp-port P         the game socket's port (a free one when not given)\n"
         "  --http-port P        the login server's port (a free one when not given); with both ports\n"
         "                       given, a restarted server is found where the client stored it\n"
         "  --heartbeat-for S    send the heartbeat (every 5 s) only for the first S seconds, to try the\n"
         "                       client's watchdog\n"
         "  --no-heartbeat       send no heartbeat at all\n"
         "  -h, --help           show this and exit\n";
}

}  // namespace testsupport
