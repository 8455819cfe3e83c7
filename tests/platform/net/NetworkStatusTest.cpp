/*
 * Checks the rule that turns a list of network interfaces into a reachability status, first on
 * hand-written lists, then on the real interfaces of the machine running it.
 */
#include "platform/net/NetworkStatus.h"

#include <gtest/gtest.h>

using pf::NetworkStatus;

namespace {

TEST(NetworkStatus, AnInterfaceThatIsUpWithAnAddressIsTheLocalNetwork) {
  using I = NetworkStatus::Interface;
  struct Case {
    const char* what;
    std::vector<I> interfaces;
    NetworkStatus::Status status;
  };
  // Each triple reads up, loopback, has an address. In the last case {true, false, true} is enough
  // to count, despite the loopback and the dead card before it.
  const Case cases[] = {
      {"no interface", {}, NetworkStatus::NotReachable},
      {"loopback only", {{true, true, true}}, NetworkStatus::NotReachable},
      {"a card that is down", {{true, true, true}, {false, false, true}}, NetworkStatus::NotReachable},
      {"a card without an address", {{true, false, false}}, NetworkStatus::NotReachable},
      {"a card up with an address", {{true, true, true}, {false, false, true}, {true, false, true}},
       NetworkStatus::ReachableViaWiFi},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(NetworkStatus::statusOf(c.interfaces), c.status);
  }
  // This machine's loopback interface is found and is no network.
  bool loopback = false;
  for (const auto& i : NetworkStatus::interfaces()) loopback = loopback || (i.loopback && i.up);
  EXPECT_TRUE(loopback);
}

}  // namespace
