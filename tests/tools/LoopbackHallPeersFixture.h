#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "services/configs/VKEventKeyConfig.h"
#include "services/network/ProtoConfig.h"
#include "support/LoopbackPeer.h"
#include "support/NetworkFixture.h"
#include "support/PollUntil.h"
#include "support/hall/LoopbackHall.h"

namespace testsupport {

// The local hall's whole world on the case's server and a clock of its own, met by devices that
// speak the client's wire on sockets of their own: as many players as a case needs.
class LoopbackHallPeersFixture : public NetworkFixture {
 protected:
  void SetUp() override {
    NetworkFixture::SetUp();
    hall = std::make_unique<LoopbackHall>(*server, [this] { return clock; }, startTime);
  }
  void TearDown() override {
    peers.clear();
    hall.reset();
    NetworkFixture::TearDown();
  }
  // The server, the devices and the hall take turns; the hall's clock moves a tenth of a second a turn.
  bool until(const std::function<bool()>& done) {
    return pollUntil(done, [&] {
      server->poll(1);
      for (const auto& peer : peers) peer->poll();
      clock += 0.1;
      hall->step();
    }, 3000);
  }
  // A device that registers; its account is in once this returns true.
  LoopbackPeer& registered(const std::string& device) {
    peers.push_back(std::make_unique<LoopbackPeer>(server->httpPort(), LoopbackHall::kSalt));
    LoopbackPeer& peer = *peers.back();
    peer.registerDevice(device);
    EXPECT_TRUE(until([&] { return peer.account().has_value(); })) << device;
    return peer;
  }

  // A device that registers and connects to the game socket.
  LoopbackPeer& connected(const std::string& device) {
    LoopbackPeer& peer = registered(device);
    peer.connect();
    EXPECT_TRUE(until([&] { return server->connectionOf(peer.uid()).has_value(); })) << device;
    return peer;
  }

  // The statistics a client posts when its player leaves the first-login guide: a finished guide
  // among other events.
  static void finishGuide(LoopbackPeer& peer) {
    peer.post(mj::REQUEST_EVENT, {{"uid", peer.uid()},
                                  {"events", pf::Table::array({{{"id", 7}, {"label", "x"}, {"seq", 1}, {"time", 1}},
                                                               {{"id", mj::kLEGuideFinished}, {"label", "50000;-1;nil"},
                                                                {"seq", 2}, {"time", 1}}})}});
  }

  // The answer to a request of the device; null when none came.
  pf::Table ask(LoopbackPeer& peer, const std::string& name, const pf::Table& record) {
    const std::size_t before = peer.answers(name).size();
    peer.send(name, record);
    EXPECT_TRUE(until([&] { return peer.answers(name).size() > before; })) << name;
    const auto answers = peer.answers(name);
    return answers.size() > before ? answers.back() : pf::Table();
  }

  double clock = 0;
  std::int64_t startTime = LoopbackHall::kStartTime;  // the server's time when the hall starts
  std::unique_ptr<LoopbackHall> hall;
  std::vector<std::unique_ptr<LoopbackPeer>> peers;
};

}  // namespace testsupport
