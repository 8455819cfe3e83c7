// The local hall's clock as a device meets it: every answer that tells the server's time tells the
// hall's, whenever it is asked.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tools/LoopbackHallPeersFixture.h"

namespace {

class LoopbackHallClockTest : public testsupport::LoopbackHallPeersFixture {
 protected:
  std::int64_t hallTime() const { return startTime + static_cast<std::int64_t>(clock); }
};

// A hall started on 2027-01-02 at 18:00, as the program starts it at the machine's time of day.
class LoopbackHallTodayTest : public LoopbackHallClockTest {
 protected:
  static constexpr std::int64_t kToday = 1798912800;
  LoopbackHallTodayTest() { startTime = kToday; }
};

TEST_F(LoopbackHallClockTest, TheLoginAndTheClockToolTellTheHallsTimeWhenTheyAnswer) {
  clock = 40;  // the hall has run a while
  testsupport::LoopbackPeer& peer = registered("device-a");
  const std::int64_t loggedIn = peer.account()->value("sysTime", std::int64_t{0});
  EXPECT_GE(loggedIn, startTime + 40) << "the login answer's time is the hall's now";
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

namespace {

// Everything the hall dates for a player who comes is dated by the hall's clock: the login's time,
// the mails sent shortly before and the friend's chat lines waiting for him.
TEST_F(LoopbackHallTodayTest, APlayersLoginMailsAndChatsAreDatedByTheHallsStartTime) {
  clock = 40;
  testsupport::LoopbackPeer& peer = registered("device-today");
  const std::int64_t loggedIn = peer.account()->value("sysTime", std::int64_t{0});
  EXPECT_GE(loggedIn, kToday + 40);
  EXPECT_LE(loggedIn, hallTime());
  peer.connect();
  ASSERT_TRUE(until([&] { return server->connectionOf(peer.uid()).has_value(); }));
  peer.send("msg_system_msg_list", {{"uid", peer.uid()}, {"lastTimestamp", 0}});
  peer.send("friend_pull_message", {{"uid", 4100001}});
  ASSERT_TRUE(until([&] { return !peer.answers("msg_system_msg_list").empty() && !peer.answers("friend_pull_message").empty(); }));
  const pf::Table mails = peer.answers("msg_system_msg_list").back()["msgs"];
  const pf::Table lines = peer.answers("friend_pull_message").back()["messages"];
  std::vector<std::int64_t> times;
  for (const pf::Table& mail : mails) times.push_back(mail["timestamp"].get<std::int64_t>());
  for (const pf::Table& line : lines) times.push_back(line["time"].get<std::int64_t>());
  ASSERT_EQ(times.size(), 4u) << "two mails and two chat lines";
  for (const std::int64_t time : times) {
    EXPECT_LT(time, loggedIn) << "sent before the player came";
    EXPECT_GT(time, loggedIn - 86400) << "on the day he came";
  }
}

}  // namespace
