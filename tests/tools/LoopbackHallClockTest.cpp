// The local hall's clock as a device meets it: every answer that tells the server's time tells the
// hall's, whenever it is asked.
#include <gtest/gtest.h>

#include <cstdint>

#include "tools/LoopbackHallPeersFixture.h"

namespace {

class LoopbackHallClockTest : public testsupport::LoopbackHallPeersFixture {
 protected:
  std::int64_t hallTime() const { return LoopbackHall::kStartTime + static_cast<std::int64_t>(clock); }
};

TEST_F(LoopbackHallClockTest, TheLoginAndTheClockToolTellTheHallsTimeWhenTheyAnswer) {
  clock = 40;  // the hall has run a while
  testsupport::LoopbackPeer& peer = registered("device-a");
  const std::int64_t loggedIn = peer.account()->value("sysTime", std::int64_t{0});
  EXPECT_GE(loggedIn, LoopbackHall::kStartTime + 40) << "the login answer's time is the hall's now";
  EXPECT_LE(loggedIn, hallTime());

  peer.connect();
  ASSERT_TRUE(until([&] { return server->connectionOf(peer.uid()).has_value(); }));
  peer.send("package_test_system_time", {{"uid", peer.uid()}, {"reset", 0}});
  ASSERT_TRUE(until([&] { return !peer.answers("package_test_system_time").empty(); }));
  const std::int64_t reset = peer.answers("package_test_system_time").back().value("sysTime", std::int64_t{0});
  EXPECT_GE(reset, loggedIn);
  EXPECT_LE(reset, hallTime()) << "the clock tool's reset gives the hall's time, not another clock's";
}

}  // namespace
