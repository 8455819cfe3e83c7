#pragma once
#include <memory>
#include <string>

#include "platform/engine/Director.h"
#include "services/ManagerRegistry.h"
#include "services/configs/ItemIdConfig.h"
#include "services/models/st/STManager.h"
#include "services/models/user/UserManager.h"
#include "services/utils/VKTime.h"
#include "support/hall/LoopbackHall.h"
#include "ui/controllers/HomeController.h"
#include "ui/controllers/LoginScreenFixture.h"
#include "ui/views/home/HomeRootLayer.h"

namespace mj::fixture {

// The running client against the local hall's whole world on the case's server: the hall keeps
// the virtual clock and runs its timetables every frame; the device is the hall's first player.
class HallClientFixture : public LoginScreenFixture {
 protected:
  static constexpr int kOwn = LoopbackHall::kFirstUid;
  // A new device is the hall's first player.
  static constexpr std::int64_t kNewUid = kOwn;
  static constexpr long long kStartGold = 50000;

  static double virtualNow() { return pf::Director::getInstance().getScheduler().getTime(); }

  void SetUp() override {
    LoginScreenFixture::SetUp();
    services->login = std::nullopt;  // the login manager answers, as in the running client
    // The device's clock runs with the frames, as the hall's does: the client's server clock and
    // the table's turn timer move on as they do in the running client.
    mj::VKTime::setDeviceClock([] { return kDeviceTime + static_cast<std::int64_t>(virtualNow()); });
    hall = std::make_unique<LoopbackHall>(*server, virtualNow);
    serverStep = [this] { hall->step(); };
    // As at start-up: the statistics are there and sending before anything reports (the hall reads
    // the finished first-login guide from them).
    gMgr().getSTManager()->startSendEventScheduler();
  }
  void TearDown() override {
    serverStep = nullptr;
    hall.reset();
    LoginScreenFixture::TearDown();
  }
  // The device registers with the hall and logs in; its own record is in.
  void logIn() {
    ASSERT_TRUE(login().quickLoginRegister().ok);
    ASSERT_TRUE(loggedIn());
    ASSERT_TRUE(framesUntil([] { return gMgr().getUserManager()->getGold() == kStartGold; }));
    ASSERT_EQ(gMgr().getUserManager()->getUserData()->getUid(), kOwn);
  }
  // Logged in and at home, whose header shows the gold the player starts with.
  void logInAtHome() {
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_NO_FATAL_FAILURE(enterHome());
    ASSERT_TRUE(framesUntil([] { return homeGold() == std::to_string(kStartGold); }));
    frames(1);  // the player looks at home
  }
  // The home screen, entered without a transition; none while another screen runs.
  void enterHome() {
    ASSERT_TRUE(app_->enterScene("HomeScene", std::nullopt, "", 0));
    ASSERT_TRUE(framesUntil([] { return homeController() != nullptr; }));
  }
  static HomeController* homeController() {
    auto* scene = running<HomeScene>();
    return scene ? dynamic_cast<HomeController*>(scene->getController().get()) : nullptr;
  }
  // The gold the home screen's header shows; empty away from home.
  static std::string homeGold() {
    HomeController* home = homeController();
    const auto root = home ? home->getHomeRootLayer() : nullptr;
    const auto bar = root ? root->getProfileBar() : nullptr;
    return bar && bar->getGoldButton() ? bar->getGoldButton()->getText() : std::string();
  }
  long long hallGold() const { return hall->wallet().count(kOwn, ItemId::kGold); }

  std::unique_ptr<LoopbackHall> hall;
};

}  // namespace mj::fixture
