#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "services/configs/fromExcel/DataTable.h"
#include "services/network/BuildConfig.h"
#include "services/network/HttpClient.h"
#include "services/network/NetServices.h"
#include "services/network/ProtoConfig.h"
#include "services/network/RequestBase.h"
#include "services/network/SocketClient.h"
#include "services/network/base/SocketTCP.h"
#include "services/network/proto/Proto.h"
#include "services/utils/MsgManager.h"
#include "services/utils/VKData.h"
#include "services/utils/VKTime.h"
#include "platform/engine/Director.h"
#include "platform/files/FileUtils.h"
#include "platform/net/HttpService.h"
#include "support/ClientComposition.h"
#include "support/hall/LoopbackGameServer.h"
#include "support/ResourcePaths.h"

namespace testsupport {

// A clean network layer with a loopback game server: HTTP on 127.0.0.1 and 127.0.0.2 (the two login
// hosts) and TCP on 127.0.0.1. Time is the director's virtual clock; each step gives the sockets a
// moment of real time.
class NetworkFixture : public ::testing::Test {
 protected:
  static constexpr const char* kLoginHost1 = "127.0.0.1";
  static constexpr const char* kLoginHost2 = "127.0.0.2";
  // The device clock stands still, so the server clock shows exactly what an answer set.
  static constexpr std::int64_t kDeviceTime = 1000000000;

  void SetUp() override {
    resetAll();
    mj::VKTime::setDeviceClock([] { return kDeviceTime; });
    useSourceResources();
    mj::BuildConfig& config = mj::buildConfig();
    ASSERT_EQ(config.SignSalt.size(), 32u);
    server = std::make_unique<LoopbackGameServer>(std::vector<std::string>{kLoginHost1, kLoginHost2}, config.SignSalt);
    config.LoginHttpIp1 = config.LoginHttpIp = kLoginHost1;
    config.LoginHttpIp2 = kLoginHost2;
    config.LoginHttpPort = server->httpPort();
    config.ResourceHttpIp = kLoginHost1;
    config.ResourceHttpPort = server->httpPort();
  }

  void TearDown() override {
    // A frame the server cannot read closes the client's connection: a client fault, unless the
    // case sent it on purpose.
    EXPECT_EQ(server->refusedFrames().size(), expectedRefusedFrames) << "the server refused a frame of the client";
    server.reset();
    resetAll();
  }

  static void resetAll() {
    mj::SocketClient::reset();
    mj::HttpClient::reset();
    pf::HttpService::reset();
    pf::Director::reset();
    mj::SocketTCP::resetTimings();
    mj::resetMsgManager();
    mj::setNetServices(nullptr);
    mj::VKTime::reset();
    mj::resetVKData();
    mj::resetBuildConfig();
    mj::DataTableHolder::forgetAll();
    mj::resetProto();
    pf::FileUtils::reset();
    composeClient();
  }

  // Advances virtual time by dt after giving the loopback traffic a moment.
  void step(float dt) {
    for (int i = 0; i < 3; ++i) server->poll(1);
    pf::Director::getInstance().getScheduler().update(dt);
    server->poll(0);
  }

  // Steps until the condition holds, at most `maxSteps` times; false when it never came to hold.
  bool stepUntil(const std::function<bool()>& done, float dt = 0.01f, int maxSteps = 2000) {
    for (int i = 0; i < maxSteps; ++i) {
      if (done()) return true;
      step(dt);
    }
    return done();
  }

  double now() const { return pf::Director::getInstance().getScheduler().getTime(); }

  // Connects the game socket to the loopback server and authenticates it as `uid`, so the server
  // knows who sends what comes on it.
  void connectAs(int uid) {
    bool connected = false;
    ASSERT_TRUE(mj::gSocketClient().connect("127.0.0.1", server->tcpPort(), [&] { connected = true; }));
    ASSERT_TRUE(stepUntil([&] { return connected && server->clientConnected(); }, 0.25f));
    bool answered = false;
    auto auth = std::make_shared<mj::RequestBase>(pf::Table{{"uid", uid}, {"token", "t"}},
                                                  [&](mj::RequestBase&) { answered = true; }, mj::REQUEST_CONNECT_ENTRY);
    ASSERT_TRUE(mj::gSocketClient().sendGameServer(auth).ok);
    ASSERT_TRUE(stepUntil([&] { return answered; }));
  }

  // How many requests of the name the server has heard.
  std::size_t sent(const char* name) const { return server->receivedNamed(name).size(); }

  // Lets every answer and push in flight arrive, moving the clock on no more than 0.06 s.
  void settleTraffic() {
    for (int i = 0; i < 6; ++i) step(0.01f);
  }

  std::unique_ptr<LoopbackGameServer> server;
  std::size_t expectedRefusedFrames = 0;
};

// Follows the client's reads of a flood handed to the server, frame by frame. Once the client has
// begun to read it, a frame stalls when bytes of the flood waited on the wire as it began and the
// client read none of them: its next read was left to a later poll instead of the next frame.
// Counting frames, not seconds, it holds however slowly the machine handles what it reads.
class FloodReads {
 public:
  FloodReads(LoopbackGameServer& server, std::size_t flood)
      : server_(server), flood_(flood), before_(mj::gSocketClient().getReceivedBytes()) {}

  // After each frame.
  void frameDone() {
    const std::size_t received = mj::gSocketClient().getReceivedBytes() - before_;
    const std::size_t read = received - received_;
    if (received_ > 0 && waiting_ > 0 && read == 0) ++stalls_;
    largestRead_ = std::max(largestRead_, read);
    received_ = received;
    const std::size_t written = flood_ - server_.unsentBytes();
    waiting_ = written > received ? written - received : 0;
  }

  int stalls() const { return stalls_; }
  // The most bytes one frame read.
  std::size_t largestRead() const { return largestRead_; }

 private:
  LoopbackGameServer& server_;
  std::size_t flood_;
  std::size_t before_;
  std::size_t received_ = 0;
  std::size_t waiting_ = 0;
  std::size_t largestRead_ = 0;
  int stalls_ = 0;
};

// Records the bus events of the given names, in order, with their payloads.
class BusRecorder {
 public:
  explicit BusRecorder(std::vector<std::string> names) {
    for (const auto& name : names) {
      mj::regMsg(this, [this, name](const std::string&, const mj::BusPayload& p) { events.push_back({name, p.data}); },
                 name);
    }
  }
  ~BusRecorder() {
    if (auto* bus = mj::getMsgManager()) bus->unregAllMsg(this);
  }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& e : events) out.push_back(e.first);
    return out;
  }
  std::vector<std::pair<std::string, pf::Table>> events;
};

}  // namespace testsupport
