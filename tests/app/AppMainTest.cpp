#include "app/AppMain.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/AppServices.h"
#include "app/GameApp.h"
#include "app/ManagerRegistry.h"
#include "app/StatisticsStandIn.h"
#include "app/scenes/LoginScene.h"
#include "app/scenes/SceneRegistry.h"
#include "app/utils/AppMiddleManager.h"
#include "app/utils/ErrorTrace.h"
#include "app/utils/GameState.h"
#include "app/utils/NetworkManager.h"
#include "app/utils/StateFileConfig.h"
#include "app/utils/VKData.h"
#include "app/utils/VKTime.h"
#include "app/utils/Log.h"
#include "app/utils/MsgManager.h"
#include "boot/Boot.h"
#include "boot/BootConfig.h"
#include "boot/ScreenFit.h"
#include "boot/VersionConfig.h"
#include "platform/engine/Director.h"
#include "platform/files/FileUtils.h"
#include "support/TempDir.h"

namespace mj {
namespace {

namespace fs = std::filesystem;

// The whole start-up of the executable, from the boot to the first scene, with real files.
class AppMainTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetAll();
    pf::FileUtils::getInstance().setDefaultResourceRootPath(dir_.str() + "pkg/");
    pf::FileUtils::getInstance().setWritablePath(dir_.str() + "w/");
    pf::Director::getInstance().setFrameSize(pf::Size(2160, 1080));
  }
  void TearDown() override { resetAll(); }
  void resetAll() {
    resetApp();
    resetManagerRegistry();
    resetMsgManager();
    Log::reset();
    ErrorTrace::reset();
    SceneRegistry::reset();
    StatisticsStandIn::getInstance().clear();
    setAppServices(nullptr);
    NetworkManager::reset();
    resetVKData();
    setAppMiddleMgr(nullptr);
    StateFileConfig::reset();
    VKTime::reset();
    pf::Director::reset();
    pf::FileUtils::reset();
    kResVersion = kBuiltInResVersion;
    gUIScale = 1;
  }
  std::string logText() const {
    for (const auto& entry : fs::directory_iterator(dir_.path() / "w")) {
      if (entry.path().filename().string().rfind("app_", 0) != 0) continue;
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      return text.str();
    }
    return "";
  }

  testsupport::TempDir dir_;
};

TEST_F(AppMainTest, TheProgramStartsInOrderAndShowsItsFirstScene) {
  ASSERT_TRUE(Boot(Boot::Options{}).start([] { AppMain::start(); }));
  auto& director = pf::Director::getInstance();
  director.mainLoopStep(0.016f);

  ASSERT_NE(app(), nullptr);
  EXPECT_NE(dynamic_cast<LoginScene*>(director.getRunningScene().get()), nullptr);
  EXPECT_EQ(director.getResolutionPolicy(), pf::ResolutionPolicy::FixedHeight);
  EXPECT_NEAR(gUIScale, 1280.0 / 1138.0, 1e-6);
  ASSERT_NE(Log::get(), nullptr);
  ASSERT_NE(getMsgManager(), nullptr);
  EXPECT_EQ(pf::FileUtils::getInstance().getSearchPaths().front(), kRegengPath + "res/equip/");
  // The bus existed before the push listeners were set up, and logging before the bus.
  const std::string log = logText();
  const auto busLine = log.find("MsgManager:init()");
  const auto pushLine = log.find("push listeners skipped");
  ASSERT_NE(busLine, std::string::npos);
  ASSERT_NE(pushLine, std::string::npos);
  EXPECT_LT(busLine, pushLine);
}

TEST_F(AppMainTest, ErrorsAtEveryDispatchBoundaryAreReportedAndTheProgramCarriesOn) {
  ASSERT_TRUE(Boot(Boot::Options{}).start([] { AppMain::start(); }));
  std::vector<std::string> reports;
  int owner = 0;
  regMsg(&owner, [&](const std::string&, const BusPayload& p) { reports.push_back(p.data.value("msg", "")); },
         "on.debug");
  regMsg(&owner, [](const std::string&, const BusPayload&) { throw std::runtime_error("bus handler"); },
         "didLevelUp");
  auto& director = pf::Director::getInstance();
  director.getEventDispatcher().addCustomEventListener(
      "custom", [](const pf::EventCustom&) { throw std::runtime_error("listener"); });
  director.getScheduler().scheduleOnce([] { throw std::runtime_error("timer"); }, 0);

  sendMsg("didLevelUp");
  director.getEventDispatcher().dispatchCustomEvent("custom");
  director.mainLoopStep(0.016f);
  director.mainLoopStep(0.016f);

  const auto& events = StatisticsStandIn::getInstance().getEvents();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0], (std::pair<int, std::string>{156, "bus handler"}));
  EXPECT_EQ(events[1].second, "listener");
  EXPECT_EQ(events[2].second, "timer");
  ASSERT_EQ(reports.size(), 3u);
  EXPECT_EQ(reports[2].rfind("APP ERROR: timer", 0), 0u);
  EXPECT_NE(logText().find("INFO] APP ERROR: listener"), std::string::npos);
  EXPECT_NE(dynamic_cast<LoginScene*>(director.getRunningScene().get()), nullptr);
}

TEST_F(AppMainTest, TheMigrationRecordIsReadFromItsStateFile) {
  ASSERT_TRUE(Boot(Boot::Options{}).start([] { AppMain::start(); }));
  EXPECT_EQ(appServices().loadMigrationRecord(), std::nullopt);

  const std::string path = gAppMiddleMgr().device_getUserDataSavePath() + kQianyiConfigFileName;
  const pf::Table record{{"uid", 5}, {"info", {{"match", true}, {"award", {{"qianyiChannel", 3}}}}}};
  ASSERT_TRUE(GameState::create(StateFileConfig::kDataXXTEAKey(), path, StateFileConfig::kDataSecretKey())
                  ->save(record));
  EXPECT_EQ(appServices().loadMigrationRecord(), record);
  app()->checkQianyi();  // the desktop reports no installed package: the app stays
  EXPECT_FALSE(pf::Director::getInstance().isEnding());

  std::ofstream(path, std::ios::trunc) << "not a state file";
  EXPECT_EQ(appServices().loadMigrationRecord(), pf::Table::object());
}

}  // namespace
}  // namespace mj
