// The online counts of the halls, asked of the loopback game server over the real socket.
#include <gtest/gtest.h>

#include "services/ManagerRegistry.h"
#include "services/models/hall/HallManager.h"
#include "services/network/ProtoConfig.h"
#include "support/NetworkFixture.h"

namespace mj {
namespace {

class HallOnlineNumTest : public testsupport::NetworkFixture {
 protected:
  void SetUp() override {
    NetworkFixture::SetUp();
    // Starts from an empty registry, so that no manager from an earlier test is used with this
    // connection.
    resetManagerRegistry();
    bool connected = false;
    ASSERT_TRUE(gSocketClient().connect("127.0.0.1", server->tcpPort(), [&] { connected = true; }));
    // Both ends have to agree: the client's callback has run and the server has seen the client.
    // Waiting here also keeps the captured local flag alive until the callback has set it.
    ASSERT_TRUE(stepUntil([&] { return connected && server->clientConnected(); }, 0.25f));
  }
  void TearDown() override {
    // The managers go while the network they use still stands; the base class takes that down
    // next.
    resetManagerRegistry();
    NetworkFixture::TearDown();
  }
};

TEST_F(HallOnlineNumTest, TheAnswerOfTheServerSortsTheCountsAndIsAnnounced) {
  testsupport::BusRecorder bus({EVENT_RESPONSE_HALL_ONLINE_NUM});
  // The answer is laid down before the request, so the server has it ready when asked.
  server->setAnswer(EVENT_RESPONSE_HALL_ONLINE_NUM,
                    {{"code", 200},
                     {"halls", {{{"hall", 202}, {"number", 900}}, {{"hall", 203}, {"number", 100}},
                                {{"hall", 206}, {"number", 50}}}}});
  auto halls = gMgr().getHallManager();
  // A good result means just that the request was sent; the counts arrive while the loop below is
  // stepped.
  ASSERT_TRUE(halls->requestHallOnlineNum(1000001).ok);
  ASSERT_TRUE(stepUntil([&] { return !bus.events.empty(); }));
  EXPECT_EQ(server->receivedNamed(EVENT_RESPONSE_HALL_ONLINE_NUM)[0].record["uid"], 1000001);
  EXPECT_EQ(bus.events[0].second["code"], 200);
  EXPECT_EQ(halls->getHotHall(), 203) << "202 is not among the first four shown halls";
  EXPECT_EQ(halls->getHallOnlineNum(202), 900);
  EXPECT_EQ(halls->getHallOnlineNum(206), 50);
}

}  // namespace
}  // namespace mj
