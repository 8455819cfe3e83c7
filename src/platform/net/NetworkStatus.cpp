/*
 * Reports whether the device has a network by listing its interfaces afresh for each query and
 * reducing the list to one status. The yes-or-no queries build on that status, with a shortcut for
 * loopback hosts. No state is kept between calls.
 */
#include "platform/net/NetworkStatus.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>

namespace pf {
namespace {

bool isLoopbackHost(const std::string& host) {
  if (host == "localhost") return true;
  in_addr v4{};
  // ntohl puts the first octet in the top byte, so the whole 127 block counts as loopback:
  // 0x7F000001 >> 24 is 127.
  if (inet_pton(AF_INET, host.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
  in6_addr v6{};
  return inet_pton(AF_INET6, host.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
}

}  // namespace

bool NetworkStatus::isLocalWiFiAvailable() { return getInternetConnectionStatus() == ReachableViaWiFi; }

bool NetworkStatus::isInternetConnectionAvailable() { return getInternetConnectionStatus() != NotReachable; }

NetworkStatus::Status NetworkStatus::getInternetConnectionStatus() { return statusOf(interfaces()); }

bool NetworkStatus::isHostNameReachable(const std::string& host) {
  return isLoopbackHost(host) || isInternetConnectionAvailable();
}

NetworkStatus::Status NetworkStatus::statusOf(const std::vector<Interface>& interfaces) {
  // One entry must meet all three conditions.
  const bool connected = std::any_of(interfaces.begin(), interfaces.end(), [](const Interface& i) {
    return i.up && !i.loopback && i.hasAddress;
  });
  return connected ? ReachableViaWiFi : NotReachable;
}

std::vector<NetworkStatus::Interface> NetworkStatus::interfaces() {
  std::vector<Interface> out;
  ifaddrs* head = nullptr;
  // A failed listing gives an empty list, which statusOf turns into NotReachable.
  if (getifaddrs(&head) != 0) return out;
  for (ifaddrs* a = head; a; a = a->ifa_next) {
    const unsigned flags = a->ifa_flags;
    // ifa_addr may be null; AF_UNSPEC then leaves hasAddress false.
    const int family = a->ifa_addr ? a->ifa_addr->sa_family : AF_UNSPEC;
    out.push_back({(flags & IFF_UP) && (flags & IFF_RUNNING), (flags & IFF_LOOPBACK) != 0,
                   family == AF_INET || family == AF_INET6});
  }
  freeifaddrs(head);
  return out;
}

}  // namespace pf
