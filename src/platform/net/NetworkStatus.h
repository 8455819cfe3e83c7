#pragma once
#include <string>
#include <vector>

namespace pf {

// The engine's network status queries. The desktop has no mobile network: any network interface
// that is up and has an address counts as the local (Wi-Fi) network.
class NetworkStatus {
 public:
  enum Status { NotReachable = 0, ReachableViaWiFi = 1, ReachableViaWWAN = 2 };
  struct Interface {
    bool up = false;        // up and running
    bool loopback = false;
    bool hasAddress = false;  // an IPv4 or IPv6 address
  };

  static bool isLocalWiFiAvailable();
  static bool isInternetConnectionAvailable();
  static Status getInternetConnectionStatus();
  // Whether the host can be reached without asking a name server: loopback hosts always, any other
  // host when the device has a network. The caller checks that the name is a valid host name.
  static bool isHostNameReachable(const std::string& host);

  // The status that these interfaces give.
  static Status statusOf(const std::vector<Interface>& interfaces);
  // The device's interfaces, one entry per address.
  static std::vector<Interface> interfaces();
};

}  // namespace pf
