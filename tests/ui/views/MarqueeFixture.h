#pragma once
#include <memory>
#include <string>
#include <vector>

#include "services/ManagerRegistry.h"
#include "services/models/marquee/MarqueeManager.h"
#include "services/utils/AppMiddleManager.h"
#include "services/utils/MsgManager.h"
#include "ui/views/SceneRootLayer.h"
#include "ui/uikit/KitFixture.h"

namespace testsupport {

// The marquee manager as the server would fill it: every queue reachable, and server requests counted.
class QueueingMarqueeManager : public mj::MarqueeManager {
 public:
  using MarqueeManager::Queue;
  using MarqueeManager::queueText;
  void getMarqueeInfo() override { ++infoRequests; }
  int infoRequests = 0;
};

// The desktop bridge answering as the app-store build.
class AppStoreBridge : public mj::AppMiddleManager {
 public:
  bool app_isAppStore() override { return true; }
};

// A running 1138-point screen with a fresh bus, registry and first-marquee flag, the marquee
// manager replaced by QueueingMarqueeManager.
class MarqueeFixture : public KitFixture {
 protected:
  void SetUp() override {
    KitFixture::SetUp();
    mj::resetManagerRegistry();
    mj::resetMsgManager();
    mj::loadMsgManager();
    mj::SceneRootLayer::resetFirstMarquee();
    mj::gMgr().registerFactory<QueueingMarqueeManager, mj::MarqueeManager>(mj::kMarqueeManagerPath);
  }
  void TearDown() override {
    mj::setAppMiddleMgr(nullptr);
    mj::SceneRootLayer::resetFirstMarquee();
    mj::resetManagerRegistry();
    mj::resetMsgManager();
    KitFixture::TearDown();
  }
  static QueueingMarqueeManager& marquee() {
    return static_cast<QueueingMarqueeManager&>(*mj::gMgr().getMarqueeManager());
  }
  // Frames of 1/60 s, one timer tick each.
  static void frames(int count) {
    for (int i = 0; i < count; ++i) pf::Director::getInstance().mainLoopStep(1.0f / 60);
  }
};

}  // namespace testsupport
