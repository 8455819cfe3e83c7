// The socket client under floods from the server: a frame handles what fits its budget and leaves
// the rest for the next frames, heartbeats are heard on arrival ahead of the waiting pushes, the
// bytes read ahead stay bounded, and the log writes a few pushes a second, not every one.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "services/ManagerRegistry.h"
#include "services/configs/EventConfig.h"
#include "services/network/ProtoConfig.h"
#include "services/network/SocketClient.h"
#include "services/utils/Log.h"
#include "support/NetworkFixture.h"
#include "table/ai/AiManager.h"
#include "table/seat/SeatManager.h"
#include "support/TempDir.h"

using testsupport::BusRecorder;
using testsupport::LoopbackGameServer;

namespace {

constexpr int kPlayer = 81;

// A listener of ON_SEAT_HOST that takes longer than a frame's budget for every push, as a screen
// that rebuilds itself on each would.
class SlowListener {
 public:
  SlowListener() {
    mj::regMsg(this, [this](const std::string&, const mj::BusPayload& p) {
      uids.push_back(p.data["data"]["uid"].get<int>());
      std::this_thread::sleep_for(std::chrono::duration<double>(mj::SocketClient::kFrameBudget + 0.002));
    }, mj::ON_SEAT_HOST);
  }
  ~SlowListener() { mj::unregAllMsg(this); }
  SlowListener(const SlowListener&) = delete;
  SlowListener& operator=(const SlowListener&) = delete;

  std::vector<int> uids;
};

class SocketClientFloodTest : public testsupport::NetworkFixture {
 protected:
  // `count` pushes of ON_SEAT_HOST numbered from 0, framed as one write.
  std::string pushes(int count) {
    std::string bytes;
    for (int uid = 0; uid < count; ++uid) bytes += server->pushFrame(mj::ON_SEAT_HOST, {{"uid", uid}});
    return bytes;
  }

  static std::vector<int> upTo(int count) {
    std::vector<int> out;
    for (int i = 0; i < count; ++i) out.push_back(i);
    return out;
  }
};

// Five slow pushes, a request's answer and the server's close arrive in one read: one push a frame,
// then the answer, then the close, in the order they came.
TEST_F(SocketClientFloodTest, APushPastTheFrameBudgetWaitsForTheNextFrameAndNothingIsLost) {
  connectAs(kPlayer);
  SlowListener slow;
  BusRecorder bus({mj::EVENT_SOCKET_CLOSE});
  server->setMode(mj::REQUEST_SEAT_HOST, LoopbackGameServer::Mode::Hold);
  bool answered = false;
  auto request = std::make_shared<mj::RequestBase>(pf::Table{{"uid", 3}}, [&](mj::RequestBase&) { answered = true; },
                                                   mj::REQUEST_SEAT_HOST);
  ASSERT_TRUE(mj::gSocketClient().sendGameServer(request).ok);
  ASSERT_TRUE(stepUntil([&] { return sent(mj::REQUEST_SEAT_HOST) == 1; }));
  const auto held = server->receivedNamed(mj::REQUEST_SEAT_HOST)[0];
  server->sendRaw(pushes(5) + server->answerFrame(mj::REQUEST_SEAT_HOST, *held.session, {{"code", 200}}));
  server->closeClient();

  ASSERT_TRUE(stepUntil([&] { return !slow.uids.empty(); }, 1.0f / 60));
  for (std::size_t handled = 1; handled < 5; ++handled) {
    EXPECT_EQ(slow.uids.size(), handled) << "one push a frame";
    EXPECT_FALSE(answered) << "the answer waits behind the pushes";
    step(1.0f / 60);
  }
  EXPECT_EQ(slow.uids, upTo(5));
  EXPECT_TRUE(bus.events.empty()) << "the close waits behind the pushes and the answer";
  ASSERT_TRUE(stepUntil([&] { return !bus.events.empty(); }, 1.0f / 60));
  EXPECT_TRUE(answered);
  EXPECT_EQ(bus.names(), (std::vector<std::string>{mj::EVENT_SOCKET_CLOSE}));
}

// A minute of pushes waiting one a frame, with the server's heartbeat every 5 s behind them: each
// check of the watchdog hears one and the connection stays.
TEST_F(SocketClientFloodTest, TheHeartbeatIsHeardWhileAFloodWaits) {
  connectAs(kPlayer);
  server->startHeartbeats([this] { return now(); });
  ASSERT_TRUE(stepUntil([] { return mj::gSocketClient().isHeartbeatWatched(); }));
  SlowListener slow;
  BusRecorder bus({mj::EVENT_SOCKET_CLOSE});
  server->sendRaw(pushes(60));
  for (int frame = 0; frame < 50; ++frame) {
    step(1.0f);
    ASSERT_EQ(mj::gSocketClient().getNetDelayStatus(), true) << "at " << now() << " s";
  }
  EXPECT_LT(slow.uids.size(), 60u) << "the pushes are still waiting";
  EXPECT_GT(server->heartbeatsSent(), 10u);
  ASSERT_TRUE(stepUntil([&] { return slow.uids.size() == 60; }, 1.0f));
  EXPECT_EQ(slow.uids, upTo(60));
  EXPECT_TRUE(mj::gSocketClient().isConnected());
  EXPECT_TRUE(bus.events.empty());
}

// Two megabytes of pushes that are handled slowly: the client reads ahead of them only so far, and
// the rest waits in the socket.
TEST_F(SocketClientFloodTest, TheBytesReadAheadOfTheHandlingStayBounded) {
  connectAs(kPlayer);
  SlowListener slow;
  const std::string flood = pushes(250000);
  ASSERT_GT(flood.size(), 2u << 20);
  server->sendRaw(flood);
  std::size_t most = 0;
  for (int frame = 0; frame < 120; ++frame) {  // the first read comes with the one-second poll
    step(1.0f / 60);
    most = std::max(most, mj::gSocketClient().getBacklog());
  }
  EXPECT_GT(most, mj::SocketTCP::kReadAhead / 2) << "it reads ahead";
  EXPECT_LE(most, mj::SocketTCP::kReadAhead + mj::SocketClient::kMaxPackage + 2) << "one frame beyond at most";
  EXPECT_EQ(slow.uids, upTo(static_cast<int>(slow.uids.size())));
}

// Four megabytes of large pushes, quickly handled, and a small one after them: once reading has
// begun, every frame reads what the listeners handle, up to the read-ahead bound, rather than one
// 64 KiB read a frame or a read a second. Whatever the handling's pace, no frame goes without a read
// while bytes wait, and a read takes well beyond 64 KiB when the listeners have handled that much.
TEST_F(SocketClientFloodTest, ABacklogOfLargePushesDrainsAsFastAsItIsHandled) {
  connectAs(kPlayer);
  BusRecorder bus({mj::ON_FRIEND_STATUS, mj::ON_SEAT_HOST});
  const std::string big = server->pushFrame(mj::ON_FRIEND_STATUS, {{"uid", 91}, {"city", std::string(60000, 'c')}});
  const std::string last = server->pushFrame(mj::ON_SEAT_HOST, {{"uid", 1}});
  std::string flood;
  while (flood.size() < (4u << 20)) flood += big;
  testsupport::FloodReads reads(*server, flood.size() + last.size());
  server->sendRaw(flood + last);
  ASSERT_TRUE(stepUntil([&] { return !bus.events.empty(); }, 1.0f / 60, 200)) << "the first read";
  reads.frameDone();
  // A frame handles one push at least, so the pushes end within as many frames as there are.
  const std::size_t pushes = flood.size() / big.size() + 1;
  for (std::size_t frames = 0; frames < pushes + 60 && bus.events.back().first != mj::ON_SEAT_HOST; ++frames) {
    step(1.0f / 60);
    reads.frameDone();
  }
  EXPECT_EQ(bus.events.size(), pushes) << "every push, in order";
  EXPECT_EQ(reads.stalls(), 0) << "frames without a read while bytes waited";
  EXPECT_GE(reads.largestRead(), mj::SocketTCP::kReadAhead / 2) << "reads up to the read-ahead bound";
}

// The table's push listeners with the seat driver and its robots, as at a table; gone afterwards.
struct RobotsAtATable {
  RobotsAtATable() {
    mj::AiManager::reset();  // robots an earlier world left listen to a bus that is gone
    mj::gMgr().initPublishListener();
    mj::gMgr().getSeatManager();
  }
  ~RobotsAtATable() {
    mj::resetManagerRegistry();
    mj::AiManager::reset();
  }
  RobotsAtATable(const RobotsAtATable&) = delete;
  RobotsAtATable& operator=(const RobotsAtATable&) = delete;
};

// With the log on, 300 seat pushes in a second at a table: the first ones are dumped, the rest
// counted in one line at the end of the second, and so are the robots' lines each push brings; the
// next second logs again.
TEST_F(SocketClientFloodTest, AFloodOfPushesIsLoggedUpToARateThenCounted) {
  testsupport::TempDir logDir;
  mj::Log::reset();
  mj::Log::load().setUserDataPathProvider([&] { return logDir.str(); });
  connectAs(kPlayer);
  const RobotsAtATable robots;
  BusRecorder bus({mj::ON_SEAT_HOST});
  server->sendRaw(pushes(300));
  // Frames of 2 ms: a frame handles one push at least, so the 300 fit in one second of the clock
  // however long each takes (the first read waits for the one-second poll).
  ASSERT_TRUE(stepUntil([&] { return bus.events.size() == 300; }, 0.002f, 1000));
  const double flooded = now();
  while (now() < flooded + 1.5) step(0.25f);
  server->push(mj::ON_SEAT_HOST, {{"uid", 300}});
  ASSERT_TRUE(stepUntil([&] { return bus.events.size() == 301; }, 0.05f));
  mj::Log::get()->flush();  // the buffered lines, on disk
  std::ifstream in(mj::Log::get()->getFilePath());
  const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  mj::Log::reset();
  auto count = [&](const std::string& text) {
    std::size_t n = 0;
    for (auto at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++n;
    return n;
  };
  const int logged = mj::SocketClient::kLoggedPushesPerSecond;
  EXPECT_EQ(count("push data"), static_cast<std::size_t>(logged + 1));
  EXPECT_EQ(count("request_from_server"), static_cast<std::size_t>(logged + 1));
  EXPECT_EQ(count(std::to_string(300 - logged) + " more pushes in this second, not logged"), 1u) << log.substr(0, 2000);
  // Each push tells the robots of a seat on auto-play: two lines, bounded alike.
  EXPECT_EQ(count("AiManager:didHost") + count("AiManager:didAction"), static_cast<std::size_t>(logged + 2));
  EXPECT_EQ(count(std::to_string(2 * 300 - logged) + " more events in this second, not logged"), 1u);
  EXPECT_EQ(count("not logged"), 2u);
}

}  // namespace
