#include "launch/configs/LaunchSettings.h"

#include <gtest/gtest.h>

#include <vector>

namespace mj::launch {
namespace {

// A port is a whole number from 1 to 65535; anything else leaves it 0. A number beyond the range
// of an int is no port either: it must not wrap round into one (2^32 + 80 is not port 80).
TEST(LaunchSettings, PortsOutsideTheirRangeOrOfAnotherKindStayUnset) {
  struct Case {
    const char* what;
    pf::Table port;
    int expected;
  };
  const std::vector<Case> cases = {
      {"a port", 8080, 8080},
      {"the highest port", 65535, 65535},
      {"zero", 0, 0},
      {"beyond the highest port", 65536, 0},
      {"negative", -80, 0},
      {"beyond an int", 4294967376LL, 0},
      {"a fraction", 80.5, 0},
      {"a text", "80", 0},
  };
  for (const Case& c : cases) {
    LaunchSettings settings;
    settings.load(pf::Table{{"versionServicePort", c.port}, {"versionServiceHost", "h"}});
    EXPECT_EQ(settings.versionServicePort, c.expected) << c.what;
    EXPECT_EQ(settings.versionServiceHost, "h") << c.what;
  }
  LaunchSettings wrongKinds;
  wrongKinds.load(pf::Table{{"versionServiceHost", 5}, {"eventHttpPort", true}});
  EXPECT_EQ(wrongKinds.versionServiceHost, "");
  EXPECT_EQ(wrongKinds.kLaunchHttpEventPort, 0);
}

}  // namespace
}  // namespace mj::launch
