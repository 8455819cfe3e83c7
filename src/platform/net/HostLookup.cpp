/*
 * Resolves a host name on a detached thread and leaves the result in a small shared state guarded
 * by a mutex. The constructor settles numeric addresses itself and starts a worker for the others;
 * the owner then polls takeResult. Worker and owner each hold a reference to the shared state, so
 * either may finish first.
 */
#include "platform/net/HostLookup.h"

#include <netdb.h>
#include <sys/socket.h>

#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

namespace pf {
namespace {

HostLookup::Resolver& currentResolver() {
  static HostLookup::Resolver resolver = HostLookup::systemResolve;
  return resolver;
}

HostLookup::Result failure(const std::string& host, const std::string& why) {
  return {{}, "name lookup of " + host + " failed: " + why};
}

int hintFamily(HostLookup::Family family) {
  switch (family) {
    case HostLookup::Family::IPv4: return AF_INET;
    case HostLookup::Family::IPv6: return AF_INET6;
    // Asks for both families in one query; the choice is made from the answer.
    case HostLookup::Family::PreferIPv6: return AF_UNSPEC;
  }
  return AF_UNSPEC;
}

// getaddrinfo's addresses of the family as numeric texts. With AI_NUMERICHOST it takes only a
// numeric address and never asks a name server.
HostLookup::Result resolve(const std::string& host, HostLookup::Family family, int flags) {
  addrinfo hints{};
  hints.ai_family = hintFamily(family);
  // Naming one socket type keeps an address from being listed once per type.
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = flags;
  addrinfo* head = nullptr;
  const int rc = getaddrinfo(host.c_str(), nullptr, &hints, &head);
  if (rc != 0) return failure(host, gai_strerror(rc));
  bool hasIPv6 = false;
  for (addrinfo* a = head; a; a = a->ai_next) hasIPv6 = hasIPv6 || a->ai_family == AF_INET6;
  // With PreferIPv6, one IPv6 entry among the answers is enough to leave out all IPv4 ones;
  // without any, the IPv4 ones are taken.
  const int wanted = family == HostLookup::Family::PreferIPv6 ? (hasIPv6 ? AF_INET6 : AF_INET) : hints.ai_family;
  HostLookup::Result result;
  for (addrinfo* a = head; a; a = a->ai_next) {
    char text[NI_MAXHOST];
    if (a->ai_family != wanted) continue;
    if (getnameinfo(a->ai_addr, a->ai_addrlen, text, sizeof text, nullptr, 0, NI_NUMERICHOST) == 0) {
      result.addresses.emplace_back(text);
    }
  }
  freeaddrinfo(head);
  if (result.addresses.empty()) return failure(host, "no address");
  return result;
}

}  // namespace

struct HostLookup::Shared {
  std::mutex mutex;
  std::optional<Result> result;
};

HostLookup::HostLookup(const std::string& host, Family family) : shared_(std::make_shared<Shared>()) {
  // A numeric address needs no name server: its result is there at once, without a worker.
  Result numeric = resolve(host, family, AI_NUMERICHOST);
  if (!numeric.addresses.empty()) {
    // No lock is needed, as no worker exists yet.
    shared_->result = std::move(numeric);
    return;
  }
  // Captures copies and never `this`, because the lookup may be destroyed while the worker runs.
  // The copied resolver also keeps a later setResolver from affecting this lookup.
  auto work = [shared = shared_, resolver = currentResolver(), host, family] {
    Result result;
    try {
      // An exception leaving a thread would end the program, so each one becomes a failed result.
      result = resolver(host, family);
    } catch (const std::exception& error) {
      result = failure(host, error.what());
    } catch (...) {
      result = failure(host, "unknown error");
    }
    // A resolver that returns neither addresses nor an error still yields an error text.
    if (result.addresses.empty() && result.error.empty()) result = failure(host, "no address");
    std::lock_guard<std::mutex> lock(shared->mutex);
    shared->result = std::move(result);
  };
  try {
    std::thread(std::move(work)).detach();
  } catch (const std::system_error& error) {
    // The thread could not be started; the owner learns it through takeResult like any other
    // failure.
    shared_->result = failure(host, error.what());
  }
}

std::optional<HostLookup::Result> HostLookup::takeResult() {
  std::lock_guard<std::mutex> lock(shared_->mutex);
  // Hands the result over once; later calls return none.
  return std::exchange(shared_->result, std::nullopt);
}

HostLookup::Result HostLookup::systemResolve(const std::string& host, Family family) {
  return resolve(host, family, 0);
}

void HostLookup::setResolver(Resolver resolver) {
  // An empty resolver means the system's.
  currentResolver() = resolver ? std::move(resolver) : Resolver(systemResolve);
}

void HostLookup::resetResolver() { currentResolver() = systemResolve; }

}  // namespace pf
