#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "platform/net/SocketTCP.h"
#include "support/hall/LoopbackTcpServer.h"
#include "support/PollUntil.h"
#include "support/SlowResolver.h"

using pf::HostLookup;
using pf::SocketTCP;
using testsupport::SlowResolver;
using testsupport::LoopbackTcpServer;
using testsupport::pollUntil;

namespace {

// A read budget larger than anything these tests send.
constexpr std::size_t kAll = 64 << 20;

// Gives the lookup's worker thread a moment of real time.
void waitABit() { std::this_thread::sleep_for(std::chrono::milliseconds(1)); }

// Steps of a wait for a worker thread (the system's resolver among them) to be done: a minute of
// moments and more, which no lookup of a loaded machine takes; only one that never ends reaches it.
constexpr int kLookupSteps = 60000;

struct Connected {
  LoopbackTcpServer server;
  SocketTCP socket;
  int id = -1;

  Connected() {
    auto status = SocketTCP::ConnectStatus::InProgress;
    pollUntil([&] { return status == SocketTCP::ConnectStatus::Connected && server.latest() > 0; },
              [&] {
                server.poll();
                if (status != SocketTCP::ConnectStatus::Connected) status = socket.connect("127.0.0.1", server.port());
              });
    id = server.latest();
  }

  std::string readUntil(std::size_t n, SocketTCP::ReadStatus* last = nullptr) {
    std::string got;
    pollUntil([&] { return got.size() >= n; },
              [&] {
                server.poll();
                auto s = socket.receive(got, kAll);
                if (last) *last = s;
              });
    return got;
  }
};

TEST(SocketTCP, ConnectsWithoutBlockingAndCarriesBytesBothWays) {
  Connected c;
  ASSERT_TRUE(c.socket.isConnected());
  ASSERT_GT(c.id, 0);

  std::string nothing;
  EXPECT_EQ(c.socket.receive(nothing, kAll), SocketTCP::ReadStatus::Empty);

  c.server.send(c.id, "hello");
  EXPECT_EQ(c.readUntil(5), "hello");

  ASSERT_TRUE(c.socket.send("ping"));
  pollUntil([&] { return c.server.connection(c.id)->input == "ping"; }, [&] { c.server.poll(); });
  EXPECT_EQ(c.server.connection(c.id)->input, "ping");
}

TEST(SocketTCP, LargeWritesGoOutAcrossLaterCalls) {
  Connected c;
  std::string big(4 << 20, 'x');
  ASSERT_TRUE(c.socket.send(big));
  std::string empty;
  pollUntil([&] { return c.server.connection(c.id)->input.size() == big.size(); },
            [&] {
              c.server.poll();
              c.socket.receive(empty, kAll);  // each call writes what the socket takes
            });
  EXPECT_EQ(c.server.connection(c.id)->input.size(), big.size());
  EXPECT_EQ(c.socket.pendingOutput(), 0u);
}

TEST(SocketTCP, APeerCloseIsReportedAfterTheLastBytes) {
  Connected c;
  c.server.send(c.id, "last words");
  c.server.close(c.id);
  std::string got;
  SocketTCP::ReadStatus status = SocketTCP::ReadStatus::Empty;
  pollUntil([&] { return status == SocketTCP::ReadStatus::Closed; }, [&] { status = c.socket.receive(got, kAll); });
  EXPECT_EQ(status, SocketTCP::ReadStatus::Closed);
  EXPECT_EQ(got, "last words");
}

// A peer that sends more than one read may take: each read stops at its budget, the bytes come in
// order, and the close is reported only after the last of them.
TEST(SocketTCP, AReadTakesAtMostItsBudgetAndTheCloseComesAfterTheRest) {
  Connected c;
  std::string sent(200000, '\0');
  for (std::size_t i = 0; i < sent.size(); ++i) sent[i] = static_cast<char>(i * 7 % 251);
  c.server.send(c.id, sent);
  c.server.close(c.id);
  constexpr std::size_t kBudget = 30000;
  std::string got;
  SocketTCP::ReadStatus status = SocketTCP::ReadStatus::Empty;
  int reads = 0;
  pollUntil([&] { return status == SocketTCP::ReadStatus::Closed; },
            [&] {
              c.server.poll();
              const std::size_t before = got.size();
              status = c.socket.receive(got, kBudget);
              ASSERT_LE(got.size() - before, kBudget);
              if (got.size() > before) ++reads;
            });
  EXPECT_EQ(status, SocketTCP::ReadStatus::Closed);
  EXPECT_EQ(got, sent);
  EXPECT_GE(reads, 7);  // 200000 bytes at 30000 a read
}

TEST(SocketTCP, ARefusedOrUnknownPeerFailsAndTheNextCallStartsAfresh) {
  int port;
  {
    LoopbackTcpServer gone;
    port = gone.port();
  }
  SocketTCP socket;
  auto status = SocketTCP::ConnectStatus::InProgress;
  pollUntil([&] { return status == SocketTCP::ConnectStatus::Failed; },
            [&] {
              waitABit();
              status = socket.connect("127.0.0.1", port);
            }, kLookupSteps);
  EXPECT_EQ(status, SocketTCP::ConnectStatus::Failed);
  EXPECT_FALSE(socket.isConnected());
  status = SocketTCP::ConnectStatus::InProgress;
  pollUntil([&] { return status == SocketTCP::ConnectStatus::Failed; },
            [&] {
              waitABit();
              status = socket.connect("name.invalid", port);
            }, kLookupSteps);
  EXPECT_EQ(status, SocketTCP::ConnectStatus::Failed);
  EXPECT_NE(socket.lastError().find("name lookup"), std::string::npos);
}

TEST(HostLookup, TheSystemResolverGivesNumericAddressesOfTheFamilyAsked) {
  using Family = HostLookup::Family;
  struct Case {
    const char* host;
    Family family;
    const char* first;  // nullptr: the lookup fails
  };
  const Case cases[] = {
      {"127.0.0.1", Family::IPv4, "127.0.0.1"},
      {"localhost", Family::IPv4, "127.0.0.1"},
      // A host without an IPv6 address is reached over IPv4; one with it over IPv6.
      {"127.0.0.1", Family::PreferIPv6, "127.0.0.1"},
      {"::1", Family::PreferIPv6, "::1"},
      {"::1", Family::IPv6, "::1"},
      {"::1", Family::IPv4, nullptr},
      {"name.invalid", Family::IPv4, nullptr},
      {"", Family::IPv4, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.host);
    const HostLookup::Result result = HostLookup::systemResolve(c.host, c.family);
    if (c.first) {
      ASSERT_FALSE(result.addresses.empty());
      EXPECT_EQ(result.addresses.front(), c.first);
      EXPECT_TRUE(result.error.empty());
    } else {
      EXPECT_TRUE(result.addresses.empty());
      EXPECT_EQ(result.error.rfind(std::string("name lookup of ") + c.host + " failed: ", 0), 0u);
    }
  }
}

TEST(SocketTCP, TheLookupRunsOffTheCallingThreadAndItsAnswerDecidesTheConnect) {
  LoopbackTcpServer server;
  struct Case {
    const char* what;
    HostLookup::Resolver answer;
    const char* error;  // nullptr: connects
  };
  const Case cases[] = {
      {"an address", SlowResolver::fixed({"127.0.0.1"}), nullptr},
      {"the first of several", SlowResolver::fixed({"127.0.0.1", "192.0.2.1"}), nullptr},
      {"an error", SlowResolver::fixed({}, "name lookup of game.test failed: no such host"), "no such host"},
      {"nothing at all", SlowResolver::fixed({}), "name lookup of game.test failed: no address"},
      {"a resolver that throws",
       [](const std::string&, HostLookup::Family) -> HostLookup::Result { throw std::runtime_error("resolver broke"); },
       "name lookup of game.test failed: resolver broke"},
      {"no numeric address", SlowResolver::fixed({"not-an-address"}), "address not-an-address"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SlowResolver resolver(c.answer);
    SocketTCP socket;
    // The first call only starts the lookup, which waits at the resolver's gate.
    EXPECT_EQ(socket.connect("game.test", server.port()), SocketTCP::ConnectStatus::InProgress);
    ASSERT_TRUE(resolver.waitStarted());
    EXPECT_EQ(socket.connect("game.test", server.port()), SocketTCP::ConnectStatus::InProgress);
    EXPECT_EQ(resolver.hosts(), std::vector<std::string>{"game.test"});

    resolver.open();
    auto status = SocketTCP::ConnectStatus::InProgress;
    pollUntil([&] { return status != SocketTCP::ConnectStatus::InProgress; },
              [&] {
                server.poll();
                status = socket.connect("game.test", server.port());
              }, kLookupSteps);
    if (c.error) {
      EXPECT_EQ(status, SocketTCP::ConnectStatus::Failed);
      EXPECT_NE(socket.lastError().find(c.error), std::string::npos) << socket.lastError();
    } else {
      EXPECT_EQ(status, SocketTCP::ConnectStatus::Connected);
    }
    EXPECT_EQ(resolver.started(), 1);
  }
}

TEST(SocketTCP, ALookupDroppedByACloseOrTheSocketsEndLeavesNothingBehind) {
  LoopbackTcpServer server;
  SlowResolver resolver;
  {
    SocketTCP socket;
    EXPECT_EQ(socket.connect("game.test", server.port()), SocketTCP::ConnectStatus::InProgress);
    ASSERT_TRUE(resolver.waitStarted(1));
    socket.close();  // drops the lookup under way; the next call starts a new one
    EXPECT_EQ(socket.connect("game.test", server.port()), SocketTCP::ConnectStatus::InProgress);
    ASSERT_TRUE(resolver.waitStarted(2));
  }  // destroyed while its second lookup still waits: the destructor does not wait for it
  EXPECT_EQ(resolver.returned(), 0);
  resolver.open();
  ASSERT_TRUE(resolver.waitReturned(2));
  server.poll(10);
  EXPECT_TRUE(server.connections().empty());  // neither dropped answer was used
}

}  // namespace
