#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "services/configs/EventConfig.h"
#include "services/network/NetServices.h"
#include "services/network/ProtoConfig.h"
#include "services/network/SocketClient.h"
#include "services/utils/Log.h"
#include "support/NetworkFixture.h"
#include "support/SlowResolver.h"
#include "support/TempDir.h"

using mj::RequestBase;
using testsupport::BusRecorder;
using testsupport::LoopbackGameServer;

namespace {

class SocketClientTest : public testsupport::NetworkFixture {
 protected:
  void connect() {
    connected = false;
    ASSERT_TRUE(mj::gSocketClient().connect("127.0.0.1", server->tcpPort(), [this] { connected = true; }));
    ASSERT_TRUE(stepUntil([&] { return connected && server->clientConnected(); }, 0.25f));
  }

  std::shared_ptr<RequestBase> request(const char* name, pf::Table data) {
    return std::make_shared<RequestBase>(std::move(data), [this](RequestBase& done) {
      answered.push_back(done.getResponseTable());
    }, name);
  }

  // One receive tick of the client (every second).
  void readOnce() { step(1.0f); }

  bool connected = false;
  std::vector<pf::Table> answered;
};

TEST_F(SocketClientTest, RequestsGetSessionsAndTheirAnswers) {
  connect();
  server->setAnswerer(mj::REQUEST_SEAT_HOST, [](const LoopbackGameServer::Received& r) {
    return pf::Table{{"code", 200}, {"sysTime", 100000005}, {"uid", r.record["uid"]}};
  });
  ASSERT_TRUE(mj::gSocketClient().sendGameServer(request(mj::REQUEST_SEAT_HOST, {{"uid", 3}})).ok);
  ASSERT_TRUE(mj::gSocketClient().sendGameServer(request(mj::REQUEST_SEAT_HOST, {{"uid", 4}})).ok);
  EXPECT_EQ(mj::gSocketClient().getSession(), 2);
  ASSERT_TRUE(stepUntil([&] { return answered.size() == 2; }, 0.5f));
  EXPECT_EQ(answered[0], (pf::Table{{"code", 200}, {"sysTime", 100000005}}));  // uid is not in the answer record
  EXPECT_EQ(server->receivedNamed(mj::REQUEST_SEAT_HOST)[1].session, 2);
  EXPECT_EQ(mj::VKTime::GetCurrentTime(), 100000005);
  EXPECT_EQ(mj::gSocketClient().getWaitingCount(), 0u);
}

TEST_F(SocketClientTest, AFrameIsDispatchedOnlyOnceItIsWhole) {
  connect();
  BusRecorder bus({mj::ON_SEAT_HOST});
  const std::string whole = server->pushFrame(mj::ON_SEAT_HOST, {{"uid", 7}});
  for (std::size_t split : {std::size_t(1), std::size_t(2), whole.size() - 1}) {
    bus.events.clear();
    server->sendRaw(whole.substr(0, split));
    readOnce();
    EXPECT_TRUE(bus.events.empty()) << "split at " << split;
    server->sendRaw(whole.substr(split));
    readOnce();
    ASSERT_EQ(bus.events.size(), 1u) << "split at " << split;
    EXPECT_EQ(bus.events[0].second, (pf::Table{{"data", {{"uid", 7}}}}));
  }
}

// A push nobody listens to is dropped when it arrives; one held back by the test delay goes to the
// listeners there are when it is delivered, with its record whole.
TEST_F(SocketClientTest, APushHeldBackByTheTestDelayReachesAListenerThatCameMeanwhile) {
  connect();
  server->sendRaw(server->pushFrame(mj::ON_SEAT_HOST, {{"uid", 7}}));
  readOnce();
  mj::netServices().setLocalValue("testNetDelay", 5);
  server->sendRaw(server->pushFrame(mj::ON_SEAT_HOST, {{"uid", 8}}));
  readOnce();
  BusRecorder bus({mj::ON_SEAT_HOST});
  for (int i = 0; i < 6; ++i) readOnce();
  ASSERT_EQ(bus.events.size(), 1u);
  EXPECT_EQ(bus.events[0].second, (pf::Table{{"data", {{"uid", 8}}}}));
}

TEST_F(SocketClientTest, FramesArrivingInOneReadAreAllDispatchedInOrder) {
  connect();
  BusRecorder bus({mj::ON_SEAT_HOST, mj::ON_SEAT_NOHOST});
  server->sendRaw(server->pushFrame(mj::ON_SEAT_HOST, {{"uid", 1}}) + server->pushFrame(mj::ON_SEAT_NOHOST, {{"uid", 2}}) +
                  server->pushFrame(mj::ON_SEAT_HOST, {{"uid", 3}}));
  readOnce();
  ASSERT_EQ(bus.names(), (std::vector<std::string>{mj::ON_SEAT_HOST, mj::ON_SEAT_NOHOST, mj::ON_SEAT_HOST}));
  EXPECT_EQ(bus.events[2].second["data"]["uid"], 3);
}

// With the socket family on, every push is dumped to the log: a large one is dumped cut, so the log
// does not grow with what the server sends.
TEST_F(SocketClientTest, LargePushesAreLoggedCut) {
  struct Case {
    const char* name;
    const char* push;
    pf::Table record;
  };
  const Case cases[] = {
      {"a list of 10,000 numbers", mj::ON_PRIVATE_APPLY_HAND_CARD,
       {{"fromuid", 1}, {"touid", 2}, {"rejectlist", std::vector<int>(10000, 5)}}},
      {"a text of 60,000 bytes", mj::ON_FRIEND_SEND_MESSAGE,
       {{"msgId", "m1"}, {"fromuid", 1}, {"touid", 2}, {"content", std::string(60000, 'c')}}},
  };
  connect();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::TempDir logDir;
    mj::Log::reset();
    mj::Log::load().setUserDataPathProvider([&] { return logDir.str(); });
    BusRecorder bus({c.push});
    const std::string frame = server->pushFrame(c.push, c.record);
    server->sendRaw(frame);
    ASSERT_TRUE(stepUntil([&] { return !bus.events.empty(); }, 0.25f));
    if (::mj::Log* open = ::mj::Log::get()) open->flush();  // the buffered lines, on disk
    std::ifstream in(mj::Log::get()->getFilePath());
    const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    mj::Log::reset();
    EXPECT_NE(log.find("push data"), std::string::npos) << "the push is dumped";
    EXPECT_LT(log.size(), frame.size() / 4) << log.substr(0, 400);
  }
}

TEST_F(SocketClientTest, BadPackagesAndStrayAnswersAreDropped) {
  connect();
  BusRecorder bus({mj::ON_SEAT_HOST});
  server->setMode(mj::REQUEST_SEAT_HOST, LoopbackGameServer::Mode::Hold);
  ASSERT_TRUE(mj::gSocketClient().sendGameServer(request(mj::REQUEST_SEAT_HOST, {{"uid", 3}})).ok);
  ASSERT_TRUE(stepUntil([&] { return server->received().size() == 1; }));
  server->sendRaw(LoopbackGameServer::frame(""));                                        // an empty package
  server->sendRaw(LoopbackGameServer::frame("\xff\x20garbage"));                         // not a package
  server->sendRaw(server->answerFrame(mj::REQUEST_SEAT_HOST, 0, {{"code", 200}}));       // session 0
  server->sendRaw(server->answerFrame(mj::REQUEST_SEAT_HOST, 5, {{"code", 200}}));       // not waiting
  server->sendRaw(server->pushFrame(mj::ON_SEAT_HOST, {{"uid", 1}}));                    // still read after them
  readOnce();
  EXPECT_TRUE(answered.empty());
  EXPECT_EQ(bus.events.size(), 1u);
  EXPECT_EQ(mj::gSocketClient().getWaitingCount(), 1u);
  server->answer(server->received()[0], {{"code", 201}});
  readOnce();
  ASSERT_EQ(answered.size(), 1u);
  EXPECT_EQ(answered[0]["code"], 201);
}

// Content whose seat-chat package packs to exactly `target` bytes, searched near the length that
// packs to about that size. Every other byte is zero, so the groups pack byte by byte; the two phases
// of the pattern reach the sizes that one phase skips.
std::string chatContentPackingTo(std::size_t target, std::int64_t session) {
  pf::SprotoHost host(mj::getProto().socket_s2c);
  host.attach(mj::getProto().socket_c2s);
  const std::size_t start = target * 8 / 5 - 200;
  for (std::size_t length = start; length < start + 400; ++length) {
    for (std::size_t phase = 0; phase < 2; ++phase) {
      std::string content(length, '\0');
      for (std::size_t i = phase; i < length; i += 2) content[i] = 'a';
      auto package = host.request(mj::REQUEST_SEAT_CHAT, {{"uid", 1}, {"content", content}}, session);
      if (package.value().size() == target) return content;
    }
  }
  ADD_FAILURE() << "no content packs to " << target;
  return {};
}

TEST_F(SocketClientTest, APackageOf65535BytesIsSentAndOneOf65536Refused) {
  connect();
  EXPECT_EQ(mj::SocketClient::frame(std::string(65535, 'x'))->substr(0, 2), "\xff\xff");
  EXPECT_FALSE(mj::SocketClient::frame(std::string(65536, 'x')).has_value());

  const std::string fits = chatContentPackingTo(65535, 1);
  ASSERT_TRUE(mj::gSocketClient().sendGameServer(request(mj::REQUEST_SEAT_CHAT, {{"uid", 1}, {"content", fits}})).ok);
  ASSERT_TRUE(stepUntil([&] { return server->receivedNamed(mj::REQUEST_SEAT_CHAT).size() == 1; }));
  EXPECT_EQ(server->receivedNamed(mj::REQUEST_SEAT_CHAT)[0].record["content"], fits);

  const std::string tooLong = chatContentPackingTo(65536, 2);
  auto refused = mj::gSocketClient().sendGameServer(request(mj::REQUEST_SEAT_CHAT, {{"uid", 1}, {"content", tooLong}}));
  EXPECT_FALSE(refused.ok);
  EXPECT_EQ(refused.message, "package为空");
}

TEST_F(SocketClientTest, RequestsThatCannotGoOutAreRefused) {
  auto offline = mj::gSocketClient().sendGameServer(request(mj::REQUEST_SEAT_HOST, {{"uid", 3}}));
  EXPECT_EQ(offline.message, "网络未连接无法请求");
  connect();
  auto noData = mj::gSocketClient().sendGameServer(request(mj::REQUEST_SEAT_HOST, pf::Table()));
  EXPECT_EQ(noData.message, "请求的数据是nil类型");
  EXPECT_EQ(mj::gSocketClient().getSession(), 0);  // neither took a session
}

// A request the schema cannot encode (a message it does not know, a field of the wrong kind) is
// refused like a package too long to frame: nothing goes out and the channel stays usable.
TEST_F(SocketClientTest, ARequestThatCannotBeEncodedIsRefusedAndNothingGoesOut) {
  connect();
  struct Case {
    const char* what;
    std::string name;
    pf::Table data;
  };
  const Case cases[] = {
      {"an unknown message", "no_such_message", pf::Table{{"uid", 3}}},
      {"a text where the schema wants a number", mj::REQUEST_SEAT_HOST, pf::Table{{"uid", "three"}}},
  };
  int answered = 0;
  for (const Case& c : cases) {
    auto refused = mj::gSocketClient().sendGameServer(
        std::make_shared<mj::RequestBase>(c.data, [&](mj::RequestBase&) { ++answered; }, c.name));
    EXPECT_FALSE(refused.ok) << c.what;
    EXPECT_EQ(refused.message, "package为空") << c.what;
  }
  ASSERT_TRUE(mj::gSocketClient().sendGameServer(request(mj::REQUEST_SEAT_HOST, {{"uid", 3}})).ok);
  ASSERT_TRUE(stepUntil([&] { return server->receivedNamed(mj::REQUEST_SEAT_HOST).size() == 1; }));
  EXPECT_EQ(server->received().size(), 1u) << "only the good request reached the server";
  EXPECT_EQ(answered, 0);
}

TEST_F(SocketClientTest, ASecondConnectWithinOneSecondIsRefused) {
  connect();  // accepted at t = 0, connected after at most a second
  const double acceptedAt = 0;
  ASSERT_LT(now() - acceptedAt, 1.0);
  EXPECT_FALSE(mj::gSocketClient().connect("127.0.0.1", server->tcpPort(), [] {}));
  EXPECT_TRUE(mj::gSocketClient().isConnected());  // the refusal changed nothing
  while (now() - acceptedAt < 1.0) step(0.25f);
  mj::gSocketClient().close(true);
  EXPECT_TRUE(mj::gSocketClient().connect("127.0.0.1", server->tcpPort(), [] {}));
}

TEST_F(SocketClientTest, AfterACloseTheNextSessionIsOneAndWaitingRequestsAreDropped) {
  connect();
  server->setMode(mj::REQUEST_SEAT_HOST, LoopbackGameServer::Mode::Hold);
  for (int uid : {3, 4}) ASSERT_TRUE(mj::gSocketClient().sendGameServer(request(mj::REQUEST_SEAT_HOST, {{"uid", uid}})).ok);
  ASSERT_TRUE(stepUntil([&] { return server->received().size() == 2; }));

  BusRecorder bus({mj::EVENT_SOCKET_CLOSE});
  mj::gSocketClient().close();
  EXPECT_EQ(bus.names(), (std::vector<std::string>{mj::EVENT_SOCKET_CLOSE}));
  EXPECT_EQ(bus.events[0].second, (pf::Table{{"isLogin", false}}));
  EXPECT_EQ(mj::gSocketClient().getWaitingCount(), 0u);
  for (int i = 0; i < 4; ++i) step(0.5f);  // past the connect guard
  connect();
  server->setMode(mj::REQUEST_SEAT_HOST, LoopbackGameServer::Mode::Answer);
  ASSERT_TRUE(mj::gSocketClient().sendGameServer(request(mj::REQUEST_SEAT_HOST, {{"uid", 5}})).ok);
  EXPECT_EQ(mj::gSocketClient().getSession(), 1);
  // An answer for the old session 2 finds nothing waiting; the new session 1 gets its own.
  server->answer(server->received()[1], {{"code", 202}});
  ASSERT_TRUE(stepUntil([&] { return !answered.empty(); }, 0.5f));
  for (int i = 0; i < 3; ++i) readOnce();
  ASSERT_EQ(answered.size(), 1u);
  EXPECT_EQ(answered[0]["code"], 200);
}

TEST_F(SocketClientTest, AServerCloseIsAnnouncedAndStopsTheKeepalive) {
  connect();
  mj::gSocketClient().startSendHeadbeat();
  BusRecorder bus({mj::EVENT_SOCKET_CLOSE, mj::EVENT_SOCKET_CONNECT_FAIL});
  server->push(mj::ON_SEAT_HOST, {{"uid", 9}});
  BusRecorder push({mj::ON_SEAT_HOST});
  server->closeClient();
  readOnce();
  EXPECT_EQ(push.events.size(), 1u);  // what came before the close is still delivered
  EXPECT_EQ(bus.names(), (std::vector<std::string>{mj::EVENT_SOCKET_CLOSE}));
  EXPECT_FALSE(mj::gSocketClient().isConnected());
  EXPECT_FALSE(mj::gSocketClient().isKeepaliveRunning());
}

// A megabyte of small pushes, far more than one read takes, followed by the server's close: every
// push arrives once and in order, no frame-loop tick takes more than one read budget of them, the
// reads follow each other frame by frame rather than once a second (no frame goes without a read
// while the socket holds bytes), and the close is announced only after the last push.
TEST_F(SocketClientTest, AFloodArrivesWholeAndInOrderOverSeveralTicksBeforeItsClose) {
  connect();
  std::string flood;
  std::vector<std::size_t> frameSize;
  while (flood.size() < (1u << 20)) {
    const std::string frame = server->pushFrame(mj::ON_SEAT_HOST, {{"uid", static_cast<int>(frameSize.size())}});
    frameSize.push_back(frame.size());
    flood += frame;
  }
  const std::size_t largest = *std::max_element(frameSize.begin(), frameSize.end());
  BusRecorder bus({mj::ON_SEAT_HOST, mj::EVENT_SOCKET_CLOSE});
  testsupport::FloodReads reads(*server, flood.size());
  server->sendRaw(flood);
  server->closeClient();

  int ticksWithPushes = 0;
  auto closed = [&] { return !bus.events.empty() && bus.events.back().first == mj::EVENT_SOCKET_CLOSE; };
  // A frame handles one push at least: however slow the handling, the flood ends within as many
  // frames as it has pushes, after the one-second wait for the first read.
  const int giveUp = static_cast<int>(frameSize.size()) + 600;
  for (int i = 0; i < giveUp && !closed(); ++i) {
    const std::size_t before = bus.events.size();
    step(1.0f / 60);
    reads.frameDone();
    std::size_t bytes = 0;
    for (std::size_t e = before; e < bus.events.size(); ++e) {
      const auto& [name, payload] = bus.events[e];
      if (name == mj::ON_SEAT_HOST) bytes += frameSize[payload["data"]["uid"].get<std::size_t>()];
    }
    if (bytes == 0) continue;
    ++ticksWithPushes;
    // A tick reads up to the read-ahead bound: the client holds only so much ahead of its handling.
    ASSERT_LE(mj::gSocketClient().getBacklog(), mj::SocketTCP::kReadAhead + largest);
  }
  ASSERT_TRUE(closed());
  ASSERT_EQ(bus.events.size(), frameSize.size() + 1);
  for (std::size_t uid = 0; uid < frameSize.size(); ++uid) {
    ASSERT_EQ(bus.events[uid].second["data"]["uid"], uid) << "in order, none lost";
  }
  EXPECT_GE(ticksWithPushes, 4);  // a megabyte at the read-ahead bound a tick at most
  EXPECT_EQ(reads.stalls(), 0) << "frames without a read while bytes waited: read on at the next frame, not at the "
                                  "next one-second poll";
  EXPECT_FALSE(mj::gSocketClient().isConnected());
}

TEST_F(SocketClientTest, TheKeepaliveGoesAtOnceAndEveryFiveSeconds) {
  connect();
  mj::gSocketClient().startSendHeadbeat();
  mj::gSocketClient().startSendHeadbeat();  // a second start changes nothing
  ASSERT_TRUE(stepUntil([&] { return server->receivedNamed(mj::kKeepaliveMessage).size() == 1; }));
  const double first = now();
  while (now() - first < 10.0 - 1e-3) step(0.5f);
  ASSERT_TRUE(stepUntil([&] { return server->receivedNamed(mj::kKeepaliveMessage).size() >= 3; }));
  EXPECT_EQ(server->receivedNamed(mj::kKeepaliveMessage).size(), 3u);
  EXPECT_FALSE(server->receivedNamed(mj::kKeepaliveMessage)[0].session.has_value());
  mj::gSocketClient().stopSendHeadbeat();
  for (int i = 0; i < 12; ++i) step(1);
  EXPECT_EQ(server->receivedNamed(mj::kKeepaliveMessage).size(), 3u);
}

TEST_F(SocketClientTest, HeartbeatsThatStopCloseTheConnectionAtTheThirdMissedCheck) {
  connect();
  BusRecorder bus({mj::EVENT_SOCKET_CLOSE});
  server->push(mj::kHeartbeatMessage, pf::Table());
  readOnce();  // heard: the watchdog starts with a check that hears it
  ASSERT_TRUE(mj::gSocketClient().isHeartbeatWatched());
  EXPECT_EQ(mj::gSocketClient().getNetDelayStatus(), true);
  const double heard = now();
  while (now() - heard < 35.5) step(0.5f);
  EXPECT_TRUE(mj::gSocketClient().isConnected());
  EXPECT_EQ(mj::gSocketClient().getNetDelayStatus(), false);
  while (now() - heard < 36.0) step(0.5f);
  EXPECT_FALSE(mj::gSocketClient().isConnected());
  EXPECT_EQ(bus.names(), (std::vector<std::string>{mj::EVENT_SOCKET_CLOSE}));
  EXPECT_FALSE(mj::gSocketClient().isHeartbeatWatched());
}

TEST_F(SocketClientTest, WithoutHeartbeatsThereIsNoWatchdog) {
  connect();
  for (int i = 0; i < 100; ++i) step(1);
  EXPECT_TRUE(mj::gSocketClient().isConnected());
  EXPECT_FALSE(mj::gSocketClient().getNetDelayStatus().has_value());
}

TEST_F(SocketClientTest, AConnectThatTimesOutAnnouncesCloseThenConnectError) {
  server->stopListening();
  BusRecorder bus({mj::EVENT_SOCKET_CLOSE, mj::EVENT_SOCKET_CONNECT_FAIL});
  bool called = false;
  ASSERT_TRUE(mj::gSocketClient().connect("127.0.0.1", server->tcpPort(), [&] { called = true; }));
  while (now() < 3.75) step(0.25f);
  EXPECT_TRUE(bus.events.empty());
  while (now() < 4.0) step(0.25f);
  EXPECT_EQ(bus.names(), (std::vector<std::string>{mj::EVENT_SOCKET_CLOSE, mj::EVENT_SOCKET_CONNECT_FAIL}));
  EXPECT_EQ(bus.events[1].second, (pf::Table{{"isLogin", false}}));
  for (int i = 0; i < 20; ++i) step(1);
  EXPECT_EQ(bus.events.size(), 2u);  // given up: no further attempt
  EXPECT_FALSE(called);
}

TEST_F(SocketClientTest, ASlowHostLookupDoesNotHoldUpTheFrameLoopAndTheConnectCompletes) {
  testsupport::SlowResolver resolver;
  pf::Director& director = pf::Director::getInstance();
  ASSERT_TRUE(mj::gSocketClient().connect("game.slow.test", server->tcpPort(), [&] { connected = true; }));
  ASSERT_TRUE(resolver.waitStarted());
  // The lookup waits at the gate until the test opens it: the frames run on meanwhile.
  const auto framesBefore = director.getTotalFrames();
  for (int i = 0; i < 50; ++i) director.mainLoopStep(0.01f);
  EXPECT_EQ(director.getTotalFrames(), framesBefore + 50);
  EXPECT_EQ(resolver.returned(), 0);
  EXPECT_FALSE(connected);

  // The answer is in before the clock moves on, so the connect ticks alone decide when it completes.
  resolver.open();
  ASSERT_TRUE(resolver.waitReturned());
  ASSERT_TRUE(stepUntil([&] { return connected && server->clientConnected(); }, 0.05f, 1000));
  EXPECT_LT(now(), 3.0);  // within the connect timeout
  EXPECT_EQ(resolver.hosts(), std::vector<std::string>{"game.slow.test"});
}

TEST_F(SocketClientTest, TheConnectTimeoutCoversTheHostLookup) {
  testsupport::SlowResolver resolver;
  BusRecorder bus({mj::EVENT_SOCKET_CLOSE, mj::EVENT_SOCKET_CONNECT_FAIL});
  bool called = false;
  ASSERT_TRUE(mj::gSocketClient().connect("game.slow.test", server->tcpPort(), [&] { called = true; }));
  ASSERT_TRUE(resolver.waitStarted());
  while (now() < 3.75) step(0.25f);
  EXPECT_TRUE(bus.events.empty());
  while (now() < 4.0) step(0.25f);
  EXPECT_EQ(bus.names(), (std::vector<std::string>{mj::EVENT_SOCKET_CLOSE, mj::EVENT_SOCKET_CONNECT_FAIL}));
  EXPECT_EQ(resolver.returned(), 0);  // the timeout came while the name server was still busy

  // The late answer is dropped: no connection, no further event.
  resolver.open();
  ASSERT_TRUE(resolver.waitReturned());
  for (int i = 0; i < 20; ++i) step(1);
  EXPECT_EQ(bus.events.size(), 2u);
  EXPECT_FALSE(called);
  EXPECT_FALSE(mj::gSocketClient().isConnected());
  EXPECT_FALSE(server->clientConnected());
}

// A connect held up in its host-name lookup is still under way when the test closes it: it never
// reports connected, announces only what a close of a connected socket would, and leaves nothing.
TEST_F(SocketClientTest, ACloseEndsAConnectInProgress) {
  struct Case {
    bool silent;
    std::vector<std::string> announced;
  };
  const Case cases[] = {{false, {mj::EVENT_SOCKET_CLOSE}}, {true, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.silent ? "silent" : "not silent");
    TearDown();
    SetUp();
    testsupport::SlowResolver resolver;
    BusRecorder bus({mj::EVENT_SOCKET_CLOSE, mj::EVENT_SOCKET_CONNECT_FAIL});
    ASSERT_TRUE(mj::gSocketClient().connect("game.slow.test", server->tcpPort(), [&] { connected = true; }));
    ASSERT_TRUE(resolver.waitStarted());
    mj::gSocketClient().close(c.silent);
    EXPECT_EQ(bus.names(), c.announced);

    resolver.open();
    ASSERT_TRUE(resolver.waitReturned());
    for (int i = 0; i < 10; ++i) step(1);  // well past the connect timeout
    EXPECT_FALSE(connected);
    EXPECT_EQ(bus.names(), c.announced);  // no connect error either
    EXPECT_FALSE(mj::gSocketClient().isConnected());
    EXPECT_EQ(server->connectionCount(), 0u);
  }
}

// As the login does it: a close, then a connect refused by the guard and tried again a little later.
// Only the later connect reaches the server and logs in.
TEST_F(SocketClientTest, AfterAConnectIsClosedInProgressOnlyTheNextOneLogsIn) {
  testsupport::SlowResolver resolver;
  std::vector<int> loggedIn;
  auto logIn = [&](int attempt) {
    return [this, &loggedIn, attempt] {
      loggedIn.push_back(attempt);
      mj::gSocketClient().sendGameServer(request(mj::REQUEST_CONNECT_ENTRY, {{"uid", 1001}, {"token", "tok"}}));
    };
  };
  ASSERT_TRUE(mj::gSocketClient().connect("game.slow.test", server->tcpPort(), logIn(1)));
  ASSERT_TRUE(resolver.waitStarted());
  mj::gSocketClient().close(true);
  EXPECT_FALSE(mj::gSocketClient().connect("127.0.0.1", server->tcpPort(), logIn(2)));
  resolver.open();
  ASSERT_TRUE(resolver.waitReturned());
  for (int i = 0; i < 11; ++i) step(0.1f);
  ASSERT_TRUE(mj::gSocketClient().connect("127.0.0.1", server->tcpPort(), logIn(2)));
  ASSERT_TRUE(stepUntil([&] { return !server->receivedNamed(mj::REQUEST_CONNECT_ENTRY).empty(); }, 0.25f));
  for (int i = 0; i < 5; ++i) step(1);
  EXPECT_EQ(loggedIn, std::vector<int>{2});
  EXPECT_EQ(server->receivedNamed(mj::REQUEST_CONNECT_ENTRY).size(), 1u);
  EXPECT_EQ(server->connectionCount(), 1u);
  EXPECT_TRUE(mj::gSocketClient().isConnected());
}

// A failed connect is announced twice, closed and then connect error. One listener may start the next
// connect on the first; a close that another makes on the second is meant for the failed connect,
// so the next one goes on and connects.
TEST_F(SocketClientTest, ACloseWhileAFailureIsAnnouncedLeavesTheNextConnectGoing) {
  LoopbackGameServer other;
  server->stopListening();
  BusRecorder bus({mj::EVENT_SOCKET_CLOSE, mj::EVENT_SOCKET_CONNECT_FAIL});
  bool retried = false;
  mj::regMsg(this, [&](const std::string&, const mj::BusPayload&) {
    if (retried) return;
    retried = true;
    EXPECT_TRUE(mj::gSocketClient().connect("127.0.0.1", other.tcpPort(), [this] { connected = true; }));
  }, mj::EVENT_SOCKET_CLOSE);
  mj::regMsg(this, [](const std::string&, const mj::BusPayload&) { mj::gSocketClient().close(true); },
             mj::EVENT_SOCKET_CONNECT_FAIL);
  auto never = [] { ADD_FAILURE() << "nobody listens there"; };
  ASSERT_TRUE(mj::gSocketClient().connect("127.0.0.1", server->tcpPort(), never));
  while (now() < 4.0) step(0.25f);
  ASSERT_TRUE(retried);
  EXPECT_EQ(bus.names(), (std::vector<std::string>{mj::EVENT_SOCKET_CLOSE, mj::EVENT_SOCKET_CONNECT_FAIL}));
  ASSERT_TRUE(stepUntil([&] {
    other.poll(1);
    return connected && other.clientConnected();
  }, 0.25f, 40));
  EXPECT_TRUE(mj::gSocketClient().isConnected());
  EXPECT_EQ(bus.events.size(), 2u);
  mj::getMsgManager()->unregAllMsg(this);
}

// On a fast network a listener of the close connects again before the close handling is over: the
// end of the old connection must not end the new one, whether the server or the heartbeat watchdog
// ended the old. The new one takes requests, its answers arrive, and a close ends it.
TEST_F(SocketClientTest, AConnectionMadeWhileTheLastOneIsClosingStaysOpen) {
  const struct {
    const char* what;
    bool watchdog;  // else the server closes
  } cases[] = {{"closed by the server", false}, {"closed by the watchdog", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    answered.clear();
    connect();
    mj::gSocketClient().startSendHeadbeat();
    bool reconnected = false;
    int closes = 0;
    mj::regMsg(this, [&](const std::string&, const mj::BusPayload&) {
      if (closes++ > 0) return;
      EXPECT_TRUE(mj::gSocketClient().connect("127.0.0.1", server->tcpPort(), [&] { reconnected = true; }));
      EXPECT_TRUE(reconnected) << "a loopback connect completes at once";
    }, mj::EVENT_SOCKET_CLOSE);
    if (c.watchdog) {
      server->push(mj::kHeartbeatMessage, pf::Table());
      readOnce();
      ASSERT_TRUE(mj::gSocketClient().isHeartbeatWatched());
      ASSERT_TRUE(stepUntil([&] { return closes > 0; }, 0.5f, 100));
    } else {
      for (int i = 0; i < 3; ++i) step(0.5f);  // past the connect guard
      server->closeClient();
      ASSERT_TRUE(stepUntil([&] { return closes > 0; }, 0.25f, 20));
    }
    ASSERT_TRUE(reconnected);
    EXPECT_TRUE(mj::gSocketClient().isConnected());
    EXPECT_FALSE(mj::gSocketClient().isKeepaliveRunning()) << "the old connection's keepalive ended with it";
    ASSERT_TRUE(mj::gSocketClient().sendGameServer(request(mj::REQUEST_SEAT_HOST, {{"uid", 3}})).ok);
    EXPECT_EQ(mj::gSocketClient().getSession(), 1);
    ASSERT_TRUE(stepUntil([&] { return answered.size() == 1; }, 0.25f, 20));
    EXPECT_EQ(server->connectionCount(), 2u);
    EXPECT_TRUE(server->clientConnected()) << "the new connection is open at the server";
    EXPECT_EQ(closes, 1);

    mj::gSocketClient().close();
    EXPECT_EQ(closes, 2);
    EXPECT_FALSE(mj::gSocketClient().isConnected());
    ASSERT_TRUE(stepUntil([&] { return !server->clientConnected(); }, 0.25f, 20)) << "the close reaches the server";
    mj::getMsgManager()->unregAllMsg(this);
  }
}

TEST_F(SocketClientTest, ASilentCloseAnnouncesNothing) {
  connect();
  BusRecorder bus({mj::EVENT_SOCKET_CLOSE, mj::EVENT_SOCKET_CONNECT_FAIL});
  mj::gSocketClient().close(true);
  mj::gSocketClient().close();  // not connected: nothing to do
  for (int i = 0; i < 3; ++i) step(1);
  EXPECT_TRUE(bus.events.empty());
  EXPECT_FALSE(mj::gSocketClient().isConnected());
}

}  // namespace
