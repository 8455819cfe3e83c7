// The local hall server as the client and a developer meet it: its command line, its ports, its
// heartbeat, a malformed frame from one client, and what the reconnect tests make befall it
// (a cut connection, a pause, a restart on the same ports).
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "services/configs/EventConfig.h"
#include "services/network/ProtoConfig.h"
#include "support/hall/LoopbackHallOptions.h"
#include "support/NetworkFixture.h"

namespace {

using testsupport::BusRecorder;
using testsupport::LoopbackGameServer;
using testsupport::LoopbackHallOptions;

// The options a command line is expected to give.
LoopbackHallOptions given(std::string dataDir, double minutes = LoopbackHallOptions::kDefaultMinutes, int tcpPort = 0,
                          int httpPort = 0, std::optional<double> heartbeatFor = std::nullopt) {
  LoopbackHallOptions options;
  options.dataDir = std::move(dataDir);
  options.minutes = minutes;
  options.tcpPort = tcpPort;
  options.httpPort = httpPort;
  options.heartbeatFor = heartbeatFor;
  return options;
}

std::string joined(const std::vector<std::string>& args) {
  std::string line;
  for (const auto& arg : args) line += arg + " ";
  return line;
}

TEST(LoopbackHallOptions, TheCommandLineIsReadOrRefusedWithItsReason) {
  const struct {
    std::vector<std::string> args;
    LoopbackHallOptions options;
  } accepted[] = {
      {{"data"}, given("data")},
      {{"data", "7.5"}, given("data", 7.5)},
      {{"data", "--tcp-port", "4100", "--http-port=4101"}, given("data", 20, 4100, 4101)},
      {{"--tcp-port", "4100", "data", "3"}, given("data", 3, 4100)},
      {{"data", "--heartbeat-for", "40"}, given("data", 20, 0, 0, 40)},
      {{"data", "--no-heartbeat"}, given("data", 20, 0, 0, 0)},
  };
  for (const auto& c : accepted) {
    SCOPED_TRACE(joined(c.args));
    const auto parsed = LoopbackHallOptions::parse(c.args);
    ASSERT_TRUE(parsed.ok()) << parsed.error();
    const LoopbackHallOptions& options = parsed.value();
    EXPECT_FALSE(options.help);
    EXPECT_EQ(options.dataDir, c.options.dataDir);
    EXPECT_EQ(options.minutes, c.options.minutes);
    EXPECT_EQ(options.tcpPort, c.options.tcpPort);
    EXPECT_EQ(options.httpPort, c.options.httpPort);
    EXPECT_EQ(options.heartbeatFor, c.options.heartbeatFor);
  }
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--help"}, {"data", "-h", "--bogus"}}) {
    SCOPED_TRACE(joined(args));
    const auto parsed = LoopbackHallOptions::parse(args);
    ASSERT_TRUE(parsed.ok());
    EXPECT_TRUE(parsed.value().help) << "asking for help wins over everything after it";
  }
  const struct {
    std::vector<std::string> args;
    const char* refusal;
  } refused[] = {
      {{}, "the data folder is missing"},
      {{"--colour"}, "unknown option --colour"},
      {{"data", "--no-heartbeat=1"}, "unknown option --no-heartbeat=1"},
      {{"data", "--tcp-port"}, "--tcp-port needs a port from 1 to 65535"},
      {{"data", "--tcp-port", "70000"}, "--tcp-port needs a port from 1 to 65535"},
      {{"data", "--http-port", "80x"}, "--http-port needs a port from 1 to 65535"},
      {{"data", "--tcp-port", "4100", "--http-port", "4100"}, "--tcp-port and --http-port must differ"},
      {{"data", "--heartbeat-for", "-3"}, "--heartbeat-for needs a number of seconds"},
      {{"data", "0"}, "the minutes must be a number above 0"},
      {{"data", "inf"}, "the minutes must be a number above 0"},
      {{"data", "5", "more"}, "too many arguments: more"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(joined(c.args));
    const auto parsed = LoopbackHallOptions::parse(c.args);
    ASSERT_FALSE(parsed.ok());
    EXPECT_EQ(parsed.error(), c.refusal);
  }
  const std::string usage = LoopbackHallOptions::usage("mjloopbackhall");
  for (const char* option : {"--tcp-port", "--http-port", "--heartbeat-for", "--no-heartbeat", "--help"}) {
    EXPECT_NE(usage.find(option), std::string::npos) << option;
  }
}

// A plain TCP client of the server's socket port, for bytes the game client would never send.
class RawClient {
 public:
  explicit RawClient(int port) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_port = htons(static_cast<uint16_t>(port));
    ::inet_pton(AF_INET, "127.0.0.1", &sa.sin_addr);
    connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&sa), sizeof sa) == 0;
  }
  ~RawClient() { ::close(fd_); }
  bool connected() const { return connected_; }
  void send(const std::string& bytes) { ASSERT_EQ(::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size())); }
  // True once the server has ended the connection (an orderly end or a reset).
  bool ended() {
    pollfd p{fd_, POLLIN, 0};
    if (::poll(&p, 1, 0) <= 0) return false;
    char byte = 0;
    return ::recv(fd_, &byte, 1, MSG_DONTWAIT) <= 0;
  }

 private:
  int fd_ = -1;
  bool connected_ = false;
};

class LoopbackHallServerTest : public testsupport::NetworkFixture {
 protected:
  std::shared_ptr<mj::RequestBase> request(pf::Table data) {
    return std::make_shared<mj::RequestBase>(std::move(data), [this](mj::RequestBase& done) { answers.push_back(done.getCode()); },
                                             mj::REQUEST_SEAT_HOST);
  }
  // Sends a request over the game client's socket and waits for its answer.
  bool served() {
    const std::size_t before = answers.size();
    if (!mj::gSocketClient().sendGameServer(request({{"uid", 7}})).ok) return false;
    return stepUntil([&] { return answers.size() > before; }, 0.25f, 40);
  }
  void waitPastConnectGuard() {
    for (int i = 0; i < 3; ++i) step(0.5f);
  }
  std::vector<int> answers;
};

// Bytes that are not a request of the schemas close the connection they came on, with a log line;
// the game client on its own connection is served before and after.
TEST_F(LoopbackHallServerTest, AMalformedFrameClosesOnlyItsOwnConnection) {
  const struct {
    const char* what;
    std::string frame;
  } cases[] = {
      {"bytes of no package", LoopbackGameServer::frame(std::string("\xff\xff\xff\xff\xff", 5))},
      {"an empty package", LoopbackGameServer::frame("")},
      {"an answer instead of a request", server->answerFrame(mj::REQUEST_SEAT_HOST, 3, {{"code", 200}})},
  };
  connectAs(7);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RawClient garbage(server->tcpPort());
    ASSERT_TRUE(garbage.connected());
    garbage.send(c.frame);
    ++expectedRefusedFrames;
    ASSERT_TRUE(stepUntil([&] { return garbage.ended(); }, 0.05f, 100)) << "the sender's connection is closed";
    ASSERT_EQ(server->refusedFrames().size(), expectedRefusedFrames);
    EXPECT_TRUE(served()) << "the game client is still served";
    RawClient next(server->tcpPort());
    EXPECT_TRUE(next.connected()) << "new connections are still taken";
  }
}

// Given ports are taken as they are; a stop ends every connection, and after the restart on the same
// ports the client connects and is served again.
TEST_F(LoopbackHallServerTest, AServerOnGivenPortsStopsAndStartsAgainOnThem) {
  const LoopbackGameServer::Ports ports{server->tcpPort(), server->httpPort()};
  server.reset();
  server = std::make_unique<LoopbackGameServer>(std::vector<std::string>{kLoginHost1, kLoginHost2}, "", ports);
  EXPECT_EQ(server->tcpPort(), ports.tcp);
  EXPECT_EQ(server->httpPort(), ports.http);
  connectAs(7);
  ASSERT_TRUE(served());

  BusRecorder bus({mj::EVENT_SOCKET_CLOSE, mj::EVENT_SOCKET_CONNECT_FAIL});
  server->stop();
  ASSERT_TRUE(stepUntil([&] { return !mj::gSocketClient().isConnected(); }, 0.25f, 20));
  EXPECT_EQ(bus.names(), std::vector<std::string>{mj::EVENT_SOCKET_CLOSE});
  EXPECT_FALSE(RawClient(ports.tcp).connected()) << "nobody listens while stopped";
  server->restart();
  waitPastConnectGuard();
  connectAs(7);
  EXPECT_TRUE(served());
  EXPECT_EQ(server->tcpPort(), ports.tcp);
}

// A cut connection reaches the client as a reset or an orderly end; either way the client hears the
// close, and the server, still up, takes the next connection.
TEST_F(LoopbackHallServerTest, ACutConnectionEndsAtTheClientWhileTheServerStaysUp) {
  for (const bool reset : {true, false}) {
    SCOPED_TRACE(reset ? "reset" : "orderly end");
    TearDown();
    SetUp();
    connectAs(7);
    BusRecorder bus({mj::EVENT_SOCKET_CLOSE});
    if (reset) {
      server->dropClient();
    } else {
      server->closeClient();
    }
    ASSERT_TRUE(stepUntil([&] { return !bus.events.empty(); }, 0.25f, 20));
    EXPECT_FALSE(mj::gSocketClient().isConnected());
    waitPastConnectGuard();
    connectAs(7);
    EXPECT_TRUE(served());
  }
}

// A paused server takes the request into the system's buffer and answers it once it resumes.
TEST_F(LoopbackHallServerTest, APausedServerAnswersWhatCameMeanwhileOnceItResumes) {
  connectAs(7);
  server->pause();
  const std::size_t before = answers.size();
  ASSERT_TRUE(mj::gSocketClient().sendGameServer(request({{"uid", 7}})).ok);
  for (int i = 0; i < 20; ++i) step(0.5f);
  EXPECT_EQ(answers.size(), before) << "nothing is answered while paused";
  EXPECT_TRUE(server->receivedNamed(mj::REQUEST_SEAT_HOST).empty());
  EXPECT_TRUE(mj::gSocketClient().isConnected());
  server->resume();
  ASSERT_TRUE(stepUntil([&] { return answers.size() > before; }, 0.25f, 20));
  EXPECT_EQ(answers.back(), 200);
}

// The heartbeat goes to every connection that has logged in, every 5 s of the clock, keeping the
// client's watchdog content; none goes while paused or switched off, and then the watchdog closes.
TEST_F(LoopbackHallServerTest, TheHeartbeatKeepsItsRhythmUntilItIsSwitchedOff) {
  server->startHeartbeats([this] { return now(); });
  RawClient anonymous(server->tcpPort());
  ASSERT_TRUE(anonymous.connected());
  connectAs(7);
  ASSERT_TRUE(stepUntil([&] { return server->heartbeatsSent() == 1; }, 0.5f, 12)) << "within one beat of the login";
  const double first = now();
  while (now() - first < 57.5) step(0.5f);
  EXPECT_EQ(server->heartbeatsSent(), 12u) << "every 5 s, and only to the connection that logged in";
  EXPECT_EQ(mj::gSocketClient().getNetDelayStatus(), true);

  server->pause();
  const std::size_t beforePause = server->heartbeatsSent();
  for (int i = 0; i < 20; ++i) step(0.5f);
  EXPECT_EQ(server->heartbeatsSent(), beforePause) << "none while paused";
  server->resume();
  for (int i = 0; i < 26; ++i) step(0.5f);
  EXPECT_GT(server->heartbeatsSent(), beforePause);
  EXPECT_EQ(mj::gSocketClient().getNetDelayStatus(), true);

  // Switched off right after a heartbeat: the check that follows hears it, the next three miss
  // (checks 12 s apart), and the third miss closes.
  BusRecorder bus({mj::EVENT_SOCKET_CLOSE});
  const std::size_t sent = server->heartbeatsSent();
  ASSERT_TRUE(stepUntil([&] { return server->heartbeatsSent() > sent; }, 0.5f, 12));
  server->setHeartbeatsOn(false);
  const double last = now();
  ASSERT_TRUE(stepUntil([&] { return !bus.events.empty(); }, 0.5f, 120));
  EXPECT_GE(now() - last, 36.0);
  EXPECT_LE(now() - last, 12 + 36 + 1.0);
}

}  // namespace
