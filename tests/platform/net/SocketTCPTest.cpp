#include <gtest/gtest.h>

#include "platform/net/SocketTCP.h"
#include "support/LoopbackTcpServer.h"
#include "support/PollUntil.h"

using pf::SocketTCP;
using testsupport::LoopbackTcpServer;
using testsupport::pollUntil;

namespace {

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
                auto s = socket.receive(got);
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
  EXPECT_EQ(c.socket.receive(nothing), SocketTCP::ReadStatus::Empty);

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
              c.socket.receive(empty);  // each call writes what the socket takes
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
  pollUntil([&] { return status == SocketTCP::ReadStatus::Closed; }, [&] { status = c.socket.receive(got); });
  EXPECT_EQ(status, SocketTCP::ReadStatus::Closed);
  EXPECT_EQ(got, "last words");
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
            [&] { status = socket.connect("127.0.0.1", port); });
  EXPECT_EQ(status, SocketTCP::ConnectStatus::Failed);
  EXPECT_FALSE(socket.isConnected());
  EXPECT_EQ(socket.connect("name.invalid", port), SocketTCP::ConnectStatus::Failed);
  EXPECT_NE(socket.lastError().find("name lookup"), std::string::npos);
  EXPECT_FALSE(SocketTCP::resolvesToIPv6("127.0.0.1"));
}

}  // namespace
