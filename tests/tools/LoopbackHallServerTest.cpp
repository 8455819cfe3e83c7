// The local hall server as the client and a developer meet it: its command line, its ports, its
// heartbeat, a malformed frame from one client, and what the reconnect tests make befall it
// (a cut connection, a pause, a restart on the same ports).
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "services/configs/EventConfig.h"
#include "platform/sproto/SprotoHost.h"
#include "services/network/ProtoConfig.h"
#include "services/network/proto/Proto.h"
#include "support/hall/LoopbackAccountFile.h"
#include "support/hall/LoopbackHallOptions.h"
#include "support/NetworkFixture.h"
#include "support/TempDir.h"

namespace {

using testsupport::BusRecorder;
using testsupport::LoopbackGameServer;
using testsupport::LoopbackHallOptions;
using testsupport::LoopbackHttpServer;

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

// The players' file of a folder is read back as written, uids beyond 31 bits whole; a row the
// server cannot trust is left out with its reason and the other rows are kept; a file that is no
// list of players is refused with its reason.
TEST(LoopbackAccountFile, WhatIsWrittenIsReadBackAndARowItCannotTrustIsLeftOut) {
  testsupport::TempDir folder;
  const testsupport::LoopbackAccountFile file(folder.path() / testsupport::LoopbackAccountFile::kFileName);
  ASSERT_TRUE(file.load().ok());
  EXPECT_TRUE(file.load().value().entries.empty()) << "no file: no players";
  const std::string digest = testsupport::LoopbackAccountFile::digestOf("secret");
  ASSERT_EQ(digest, "2bb80d537b1da3e38bd30361aa855686bde0eacd7162fef6a25fe97bf527a25b");
  constexpr std::int64_t kBeyond31Bits = 4294967297;
  ASSERT_TRUE(file.save({{1000001, "mac_a", digest, digest}, {kBeyond31Bits, "mac_b", digest, digest}}));
  const auto loaded = file.load();
  ASSERT_TRUE(loaded.ok()) << loaded.error();
  ASSERT_EQ(loaded.value().entries.size(), 2u);
  EXPECT_TRUE(loaded.value().refusals.empty());
  EXPECT_EQ(loaded.value().entries[1].uid, kBeyond31Bits);
  EXPECT_EQ(loaded.value().entries[1].device, "mac_b");

  const auto row = [&](std::int64_t uid, const std::string& device, const std::string& password) {
    return pf::Table{{"uid", uid}, {"device", device}, {"passwordSha256", password}, {"tokenSha256", digest}};
  };
  const auto players = [](std::vector<pf::Table> rows) { return pf::Table{{"players", rows}}.dump(); };
  const struct {
    const char* what;
    std::string text;
    std::vector<std::int64_t> kept;  // the uids of the rows kept
  } rowRefused[] = {
      {"a player without a device", players({row(1000001, "", digest), row(1000002, "mac_b", digest)}), {1000002}},
      {"a password in the clear", players({row(1000001, "mac_a", "secret"), row(1000002, "mac_b", digest)}), {1000002}},
      {"a uid twice", players({row(1000001, "mac_a", digest), row(1000001, "mac_b", digest)}), {1000001}},
      {"a device twice", players({row(1000001, "mac_a", digest), row(1000002, "mac_a", digest), row(1000003, "mac_c", digest)}),
       {1000001, 1000003}},
  };
  for (const auto& c : rowRefused) {
    SCOPED_TRACE(c.what);
    std::ofstream(file.path(), std::ios::binary | std::ios::trunc) << c.text;
    const auto result = file.load();
    ASSERT_TRUE(result.ok()) << result.error();
    std::vector<std::int64_t> kept;
    for (const auto& entry : result.value().entries) kept.push_back(entry.uid);
    EXPECT_EQ(kept, c.kept);
    EXPECT_EQ(result.value().refusals.size(), 1u);
  }
  for (const char* text : {"{players", R"({"players": 3})"}) {
    SCOPED_TRACE(text);
    std::ofstream(file.path(), std::ios::binary | std::ios::trunc) << text;
    const auto result = file.load();
    ASSERT_FALSE(result.ok());
    EXPECT_NE(result.error().find(file.path().string()), std::string::npos) << result.error();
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
  // Keeps what has arrived; true once the server has ended the connection.
  bool readToEnd() {
    char buffer[4096];
    for (;;) {
      const ssize_t n = ::recv(fd_, buffer, sizeof buffer, MSG_DONTWAIT);
      if (n > 0) {
        received_.append(buffer, static_cast<std::size_t>(n));
        continue;
      }
      return n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
    }
  }
  const std::string& received() const { return received_; }

 private:
  int fd_ = -1;
  bool connected_ = false;
  std::string received_;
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

// A request the server fails to answer (here an answer too long for one frame) closes the
// connection it came on, with a log line, and the server goes on serving the others.
TEST_F(LoopbackHallServerTest, ARequestTheServerCannotAnswerClosesOnlyItsOwnConnection) {
  server->setAnswerer(mj::REQUEST_SEAT_NOHOST, [](const LoopbackGameServer::Received&) -> pf::Table {
    throw std::length_error("frame too long");
  });
  connectAs(7);
  RawClient other(server->tcpPort());
  ASSERT_TRUE(other.connected());
  pf::SprotoHost host(mj::getProto().socket_s2c);
  host.attach(mj::getProto().socket_c2s);
  const auto package = host.request(mj::REQUEST_SEAT_NOHOST, pf::Table{{"uid", 8}}, 5);
  ASSERT_TRUE(package.ok()) << package.error();
  other.send(LoopbackGameServer::frame(package.value()));
  ++expectedRefusedFrames;
  ASSERT_TRUE(stepUntil([&] { return other.ended(); }, 0.05f, 100)) << "the sender's connection is closed";
  ASSERT_EQ(server->refusedFrames().size(), expectedRefusedFrames);
  EXPECT_NE(server->refusedFrames().back().second.find("frame too long"), std::string::npos);
  EXPECT_TRUE(served()) << "the game client is still served";
}

// Sends the bytes to the HTTP port and reads the answer until the server closes the connection.
class HttpExchange {
 public:
  HttpExchange(int port, const std::string& request) : client_(port) {
    if (client_.connected()) client_.send(request);
  }
  RawClient& client() { return client_; }
  // The status line and the body of the answer.
  std::string statusLine() const { return client_.received().substr(0, client_.received().find("\r\n")); }
  std::string body() const {
    const auto end = client_.received().find("\r\n\r\n");
    return end == std::string::npos ? "" : client_.received().substr(end + 4);
  }

 private:
  RawClient client_;
};

std::string post(const std::string& headers) { return "POST /pb?sign=ab HTTP/1.1\r\nHost: 127.0.0.1\r\n" + headers + "\r\n"; }

// A request the HTTP side cannot read is answered 400 with its reason and ends its own connection
// only: the client's posts are served before and after it, and the socket side stays up.
TEST_F(LoopbackHallServerTest, AMalformedHttpRequestIsAnswered400AndClosesOnlyItsConnection) {
  const std::string overCap = std::to_string(LoopbackHttpServer::kMaxBodyBytes + 1);
  const struct {
    const char* what;
    std::string request;
    std::string reason;
  } cases[] = {
      {"a bad escape in the query", "GET /pb?sign=%zz HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", "a query with a bad percent escape"},
      {"an escape cut short", "GET /pb?sign=ab%4 HTTP/1.1\r\n\r\n", "a query with a bad percent escape"},
      {"a bad escape in the path", "GET /x%zz HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", "a path with a bad percent escape"},
      {"a path escape cut short", "GET /qymj/res/icon_img/a%4 HTTP/1.1\r\n\r\n", "a path with a bad percent escape"},
      {"a length of letters", post("Content-Length: abc\r\n"), "Content-Length is not a number of bytes: \"abc\""},
      {"a length with a sign", post("Content-Length: -1\r\n"), "Content-Length is not a number of bytes: \"-1\""},
      {"a length of digits and letters", post("Content-Length: 12abc\r\n"), "Content-Length is not a number of bytes: \"12abc\""},
      {"a length past any number", post("Content-Length: 99999999999999999999999\r\n"),
       "Content-Length 99999999999999999999999 is over " + std::to_string(LoopbackHttpServer::kMaxBodyBytes) + " bytes"},
      {"a length over the cap", post("Content-Length: " + overCap + "\r\n"),
       "Content-Length " + overCap + " is over " + std::to_string(LoopbackHttpServer::kMaxBodyBytes) + " bytes"},
      {"two lengths that differ", post("Content-Length: 2\r\nContent-Length: 3\r\n"), "two Content-Length headers that differ"},
      {"a chunked body", post("Transfer-Encoding: chunked\r\n"), "Transfer-Encoding is not taken; a body needs a Content-Length"},
      {"a request line of one word", "HELLO\r\n\r\n", "a request line that is not METHOD TARGET HTTP/1.x"},
      {"a request line of another protocol", "GET / SPDY/3\r\n\r\n", "a request line that is not METHOD TARGET HTTP/1.x"},
      {"a header line without a colon", post("Host 127.0.0.1\r\n"), "a header line without a name and a colon"},
      {"a head past its cap and no end", "GET /" + std::string(LoopbackHttpServer::kMaxHeadBytes, 'a'),
       "its head is over " + std::to_string(LoopbackHttpServer::kMaxHeadBytes) + " bytes"},
  };
  connectAs(7);
  std::vector<int> codes;
  const auto login = [&] {
    const std::size_t before = codes.size();
    auto r = std::make_shared<mj::RequestBase>(pf::Table{{"uid", 5}, {"password", "p"}},
                                               [&](mj::RequestBase& done) { codes.push_back(done.getCode()); },
                                               mj::REQUEST_USER_LOGIN);
    return mj::gHttpClient().sendLoginServer(r).ok && stepUntil([&] { return codes.size() > before; }) && codes.back() == 200;
  };
  ASSERT_TRUE(login());
  std::size_t refused = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    HttpExchange bad(server->httpPort(), c.request);
    ASSERT_TRUE(bad.client().connected());
    ASSERT_TRUE(stepUntil([&] { return bad.client().readToEnd(); }, 0.05f, 100)) << "the sender's connection is closed";
    EXPECT_EQ(bad.statusLine(), "HTTP/1.1 400 Bad Request");
    EXPECT_EQ(bad.body(), c.reason);
    ASSERT_EQ(server->refusedHttpRequests().size(), ++refused);
    EXPECT_EQ(server->refusedHttpRequests().back().second, c.reason);
    EXPECT_TRUE(login()) << "the client's posts are still served";
    EXPECT_TRUE(served()) << "the socket side is still up";
  }
}

// A server that runs for hours keeps only its open connections: posts of the largest body taken
// and raw connections, each closed once served, are let go, and of the request bodies only the
// newest stay, within their bound, while every exchange is still listed.
TEST_F(LoopbackHallServerTest, ClosedConnectionsAreLetGoAndTheBodiesKeptStayBounded) {
  constexpr int kPosts = 40;
  const std::string body(LoopbackHttpServer::kMaxBodyBytes, 'x');
  connectAs(7);
  for (int i = 0; i < kPosts; ++i) {
    HttpExchange large(server->httpPort(), post("Content-Length: " + std::to_string(body.size()) + "\r\n") + body);
    ASSERT_TRUE(large.client().connected());
    ASSERT_TRUE(stepUntil([&] { return large.client().readToEnd(); }, 0.05f, 100)) << i;
    EXPECT_EQ(large.statusLine(), "HTTP/1.1 400 Bad Request") << "no package of the schemas";
    RawClient raw(server->tcpPort());
    ASSERT_TRUE(raw.connected());
  }
  step(0.05f);
  step(0.05f);
  EXPECT_EQ(server->keptHttpConnectionCount(), 0u);
  EXPECT_EQ(server->keptConnectionCount(), 1u) << "the game client's";
  EXPECT_EQ(server->connectionCount(), static_cast<std::size_t>(kPosts) + 1) << "every connection was taken";
  EXPECT_LE(server->keptHttpBodyBytes(), LoopbackHttpServer::kKeptBodyBytes);
  EXPECT_TRUE(served()) << "the game client is still served";
}

// The picture folder serves its plain files, by their name escaped or not; any other name, a way
// out of the folder (escaped too) or a folder inside it is answered 404, never an empty picture.
TEST_F(LoopbackHallServerTest, APictureNameTheFolderCannotServeIsAnswered404) {
  testsupport::TempDir root;
  const std::filesystem::path pictures = root.path() / "pictures";
  std::filesystem::create_directories(pictures / "sub");
  std::ofstream(pictures / "coin.png", std::ios::binary) << "PNG-BYTES";
  std::ofstream(root.path() / "outside.png", std::ios::binary) << "SECRET";
  server->servePictures(pictures);
  const struct {
    const char* name;
    const char* statusLine;
    const char* body;
  } cases[] = {
      {"coin.png", "HTTP/1.1 200 OK", "PNG-BYTES"},
      {"co%69n.png", "HTTP/1.1 200 OK", "PNG-BYTES"},
      {"%2e%2e%2foutside.png", "HTTP/1.1 404 Not Found", "not found"},
      {"", "HTTP/1.1 404 Not Found", "not found"},
      {".", "HTTP/1.1 404 Not Found", "not found"},
      {"..", "HTTP/1.1 404 Not Found", "not found"},
      {"../outside.png", "HTTP/1.1 404 Not Found", "not found"},
      {"..\\outside.png", "HTTP/1.1 404 Not Found", "not found"},
      {"sub", "HTTP/1.1 404 Not Found", "not found"},
      {"missing.png", "HTTP/1.1 404 Not Found", "not found"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HttpExchange get(server->httpPort(), std::string("GET ") + LoopbackGameServer::kPictureFolder + c.name +
                                              " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    ASSERT_TRUE(stepUntil([&] { return get.client().readToEnd(); }, 0.05f, 100));
    EXPECT_EQ(get.statusLine(), c.statusLine);
    EXPECT_EQ(get.body(), c.body);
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
