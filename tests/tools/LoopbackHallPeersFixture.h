#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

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
    hall = std::make_unique<LoopbackHall>(*server, [this] { return clock; });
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

  double clock = 0;
  std::unique_ptr<LoopbackHall> hall;
  std::vector<std::unique_ptr<LoopbackPeer>> peers;
};

}  // namespace testsupport
