#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pf {

// One host name looked up on a worker thread, so that a slow name server never holds up the frame
// loop. The owner asks for the result from the main thread. Destroying the lookup drops its result
// at once: the worker finishes on its own and writes only into state that nobody reads any more.
class HostLookup {
 public:
  enum class Family { IPv4, IPv6, PreferIPv6 };  // PreferIPv6: IPv6 when the host has it, else IPv4
  struct Result {
    std::vector<std::string> addresses;  // numeric, in the resolver's order; empty on failure
    std::string error;
  };
  // Runs on the worker thread; must not touch the engine.
  using Resolver = std::function<Result(const std::string& host, Family family)>;

  // Starts the worker with the resolver in force now; a numeric address of the family is its own
  // result, at once.
  HostLookup(const std::string& host, Family family);
  HostLookup(const HostLookup&) = delete;
  HostLookup& operator=(const HostLookup&) = delete;

  // The result once the worker has it; none while it is still looking.
  std::optional<Result> takeResult();

  // The operating system's resolver.
  static Result systemResolve(const std::string& host, Family family);
  // Replaces the resolver for later lookups (tests inject a slow one); reset restores the system's.
  static void setResolver(Resolver resolver);
  static void resetResolver();

 private:
  struct Shared;
  std::shared_ptr<Shared> shared_;
};

}  // namespace pf
