#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "services/launcher/LaunchSide.h"
#include "services/utils/MsgManager.h"
#include "launch/LaunchMain.h"
#include "launch/LaunchMgr.h"
#include "launch/configs/LaunchSettings.h"
#include "launch/utils/LaunchMsgManager.h"
#include "platform/engine/Director.h"
#include "platform/files/FileUtils.h"
#include "platform/net/HttpService.h"
#include "support/hall/LoopbackHttpServer.h"
#include "support/ResourcePaths.h"
#include "support/TempDir.h"

namespace mj::launch::test {

// A clean launcher with the source tree's resources, a temporary writable (and user-data) folder and
// a loopback HTTP server that serves the version service, the online parameters and the event
// endpoint. Time is the director's virtual clock; each step gives the loopback traffic a moment.
class LaunchFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    resetAll();
    testsupport::useSourceResources();
    pf::FileUtils::getInstance().setWritablePath(dir.str());
    pf::Director::getInstance().setFrameSize(pf::Size(1138, 640));
    pf::Director::getInstance().setDesignSize(pf::Size(1138, 640));
    server = std::make_unique<testsupport::LoopbackHttpServer>();
    LaunchSettings& s = launchSettings();
    s.versionServiceHost = s.kLaunchHttpEventIp = "127.0.0.1";
    s.versionServicePort = s.kLaunchHttpEventPort = server->port();
    s.kLaunchHttpEventPath = "st";
  }

  void TearDown() override {
    server.reset();
    resetAll();
  }

  static void resetAll() {
    pf::HttpService::reset();
    LaunchMain::resetAll();
    bindLaunchSide(nullptr);
    resetMsgManager();
    pf::Director::reset();
    pf::FileUtils::reset();
  }

  // Advances virtual time by dt (a frame of the director) after giving the traffic a moment.
  void step(float dt) {
    for (int i = 0; i < 3; ++i) server->poll(1);
    pf::Director::getInstance().mainLoopStep(dt);
    server->poll(0);
  }

  // Steps until the condition holds, at most `maxSteps` times.
  bool stepUntil(const std::function<bool()>& done, float dt = 0.01f, int maxSteps = 2000) {
    for (int i = 0; i < maxSteps; ++i) {
      if (done()) return true;
      step(dt);
    }
    return done();
  }

  // Steps in frames of dt until `seconds` of virtual time have passed.
  void run(float seconds, float dt = 0.01f) {
    const double until = now() + seconds - 1e-4;
    while (now() < until) step(dt);
  }

  double now() const { return pf::Director::getInstance().getScheduler().getTime(); }

  std::vector<testsupport::LoopbackHttpServer::Exchange> exchangesTo(const std::string& path) const {
    std::vector<testsupport::LoopbackHttpServer::Exchange> found;
    for (const auto& e : server->exchanges())
      if (e.path == path) found.push_back(e);
    return found;
  }

  testsupport::TempDir dir;
  std::unique_ptr<testsupport::LoopbackHttpServer> server;
};

}  // namespace mj::launch::test
