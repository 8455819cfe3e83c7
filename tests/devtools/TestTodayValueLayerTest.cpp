// The per-day editor, the online-parameter overrides, the review switches and the data clearing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/files/FileUtils.h"
#include "services/ManagerRegistry.h"
#include "services/utils/AppMiddleManager.h"
#include "services/utils/DebugSwitches.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/OnlineParamManager.h"
#include "services/utils/StateFileConfig.h"
#include "services/utils/TodayManager.h"
#include "services/utils/UserDefaultManager.h"
#include "services/utils/VKData.h"
#include "support/BackKey.h"
#include "support/Screenshot.h"
#include "support/ScreenFixture.h"
#include "support/Tap.h"
#include "support/TempDir.h"
#include "table/ai/AiKParamsManager.h"
#include "ui/controllers/ControllerBase.h"
#include "ui/uikit/AlertRootLayer.h"
#include "devtools/TestClearDataLayer.h"
#include "devtools/TestConfigLayer.h"
#include "devtools/TestDataCleaner.h"
#include "devtools/TestKeySets.h"
#include "devtools/TestShenheLayer.h"
#include "devtools/TestTodayValueLayerBase.h"

namespace mj {
namespace {

constexpr std::int64_t kDay = 86400;

class TestDayToolsTest : public testsupport::ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    if constexpr (kIsRelease) GTEST_SKIP() << "release builds have no developer tools";
    gMgr().getUserDefaultManager();
    enterStore();
    gMgr().getTodayManager();
  }
  template <class Layer>
  std::shared_ptr<Layer> open(std::shared_ptr<Layer> layer) {
    app_->getController()->getAlertRootLayer()->pushAlertLayer(layer);
    settle();
    return layer;
  }
  OnlineParamManager& params() { return *gParamsManager(); }
};

// Values of the day read as their defaults once the day is over; the first write of the new day
// drops the rest of yesterday's.
TEST_F(TestDayToolsTest, DayValuesEndAtMidnightAndTheFirstWriteOfANewDayDropsThem) {
  setDeviceTime(fixture::kMidnight + 10 * 3600);
  auto editor = open(TestTodayValueLayerBase::create(TestKeySets::packageToday()));
  editor->setConfigBoolValue(kTodayDidPay, true);
  editor->setConfigValue(kIsTodayDidShowSeatRecharge, true);
  EXPECT_EQ(editor->getConfigValue(kTodayDidPay, "false"), true);
  setDeviceTime(fixture::kMidnight + kDay + 60);
  EXPECT_EQ(editor->getConfigValue(kTodayDidPay, "false"), "false") << "after midnight UTC+8";
  editor->setConfigValue(kIsTodayDidShowFiveDaysPackage, true);
  setDeviceTime(fixture::kMidnight + kDay + 120);
  EXPECT_EQ(getTodayValue(kIsTodayDidShowFiveDaysPackage), true);
  EXPECT_EQ(getTodayValue(kIsTodayDidShowSeatRecharge, false), false) << "yesterday's value is gone";
}

// Five wins written here make the robots' deal weights those of a five-win streak.
TEST_F(TestDayToolsTest, FiveWinsOfTheDaySteerTheRobotDeals) {
  AiKParamsManager::reset();
  auto editor = open(TestTodayValueLayerBase::create(TestKeySets::aiToday()));
  editor->setConfigNumberValue("ak_todayWins", "5");
  AiKParamsManager& ai = AiKParamsManager::getInstance();
  EXPECT_EQ(ai.getTodayWins(), 5);
  ai.updateRobotDealIdWeight();
  ASSERT_TRUE(ai.getRobotDealIdWeight());
  EXPECT_EQ((*ai.getRobotDealIdWeight())["12"], 14);
  editor->setConfigNumberValue("ak_todayWins", "");
  EXPECT_EQ(ai.getTodayWins(), 0) << "an empty number removes the key for today";
  AiKParamsManager::reset();
}

// The first opening fills the map with the built-in defaults as text; the readers follow the map
// only while the switch is on; "获取在线参数" lists the service's values and leaves it off.
TEST_F(TestDayToolsTest, TheOverrideMapActsOnlyWhileSwitchedOn) {
  auto editor = open(TestConfigLayer::create());
  const pf::Table& map = VKData()[kTestConfig];
  EXPECT_EQ(map["activityDHZXId"], "1");
  EXPECT_EQ(map["arenaOpen"], "true");
  EXPECT_EQ(map["authorizeName"], "账号");
  EXPECT_EQ(map["activityOpenZSYH"], "false");
  ASSERT_GE(editor->getConfigKeys().size(), 65u);
  EXPECT_EQ(editor->getConfigKeys()[9].key, "authorizeName");
  EXPECT_EQ(editor->getConfigKeys()[10].key, "authYoukeOpen");
  EXPECT_FALSE(editor->getOpenSwitch()->getOn());
  testsupport::screenshot("override_editor");

  editor->setConfigBoolValue("arenaOpen", false);
  editor->setConfigValue("authorizeName", "测试");
  EXPECT_TRUE(params().getBoolValueWithVersionCode("arenaOpen")) << "switched off: the map is ignored";
  VKData()[kOpenTestConfig] = true;
  EXPECT_FALSE(params().getBoolValueWithVersionCode("arenaOpen"));
  EXPECT_EQ(params().getNormalValue("authorizeName"), "测试");

  const std::string lines = editor->listOnlineValues();
  EXPECT_EQ(VKData()[kOpenTestConfig], false);
  EXPECT_FALSE(editor->getOpenSwitch()->getOn());
  EXPECT_EQ(lines.rfind("activityDHZXId=1\n", 0), 0u) << lines.substr(0, 80);
  EXPECT_NE(lines.find("\narenaOpen=true\n"), std::string::npos);
  EXPECT_NE(lines.find("\nauthorizeName=账号\n"), std::string::npos);
}

// The two review switches are never on together; the time-out is stored when the back key closes.
TEST_F(TestDayToolsTest, TheReviewSwitchesExcludeEachOtherAndTheTimeOutIsStoredOnClosing) {
  VKData()[kDebugShenhezhong] = true;
  auto tool = open(TestShenheLayer::create());
  EXPECT_TRUE(tool->getWaitingRow().switchButton->getOn());
  auto& failed = *tool->getFailedRow().switchButton;
  ASSERT_FALSE(failed.getOn());
  testsupport::tap(failed);
  ASSERT_TRUE(failed.getOn()) << "a tap turns the switch";
  EXPECT_EQ(VKData()[kDebugShenhebutongguo], true);
  EXPECT_EQ(VKData()[kDebugShenhezhong], false);
  EXPECT_FALSE(tool->getWaitingRow().switchButton->getOn());

  tool->getTimeOutRow().input->setText("120");
  testsupport::pressBackKey();
  settle();
  EXPECT_EQ(VKData()[kDebugButongguoTime], 120);
}

// On a phone the bridge names a user-data folder of its own; the hot-update folder is still the
// one the launcher reads updates from, inside the writable folder, and that is what goes.
TEST_F(TestDayToolsTest, ClearingTheHotUpdateRemovesTheLaunchersUpdateFolder) {
  namespace fs = std::filesystem;
  struct PhoneBridge : AppMiddleManager {
    std::string folder;
    std::string device_getUserDataSavePath() override { return folder; }
  };
  testsupport::TempDir phoneData;
  auto bridge = std::make_unique<PhoneBridge>();
  bridge->folder = phoneData.str();
  setAppMiddleMgr(std::move(bridge));
  const fs::path updates = fs::path(pf::FileUtils::getInstance().getWritablePath()) / "regeng";
  fs::create_directories(updates / "res");
  std::ofstream(updates / "res" / "hall.png") << "x";
  fs::create_directories(phoneData.path() / "regeng");

  auto tool = open(TestClearDataLayer::create());
  EXPECT_EQ(TestClearDataLayer::regengFolder(), (updates / "").string());
  testsupport::tap(*tool->getClearRegengButton());
  settle();
  EXPECT_FALSE(fs::exists(updates)) << "the launcher's update folder is cleared";
  EXPECT_TRUE(fs::exists(phoneData.path() / "regeng")) << "the user-data folder holds no updates";
}

// Clearing removes only a folder that is the app's own, never the root, the home folder or a folder
// without the app's local data, and never follows a link out of it.
TEST(TestDataCleanerTest, OnlyTheAppsOwnFolderIsRemoved) {
  testsupport::TempDir root;
  namespace fs = std::filesystem;
  const fs::path own = root.path() / "data", other = root.path() / "other", outside = root.path() / "outside";
  for (const fs::path& p : {own / "regeng", other, outside}) fs::create_directories(p);
  std::ofstream(own / kUserDefaultFileName) << "x";
  std::ofstream(outside / "keep.txt") << "keep";
  fs::create_directory_symlink(outside, own / "link");

  const char* home = std::getenv("HOME");
  for (const std::string& refused : {std::string(), std::string("/"), std::string("relative/data"), other.string(),
                                     std::string(home ? home : "/")}) {
    EXPECT_FALSE(TestDataCleaner::isOwnDataFolder(refused)) << refused;
    EXPECT_FALSE(TestDataCleaner::removeDataFolder(refused)) << refused;
  }
  EXPECT_TRUE(fs::exists(other));
  EXPECT_FALSE(TestDataCleaner::removeFolderInside(own.string() + "/", "../outside"));
  EXPECT_TRUE(TestDataCleaner::removeFolderInside(own.string() + "/", "regeng/"));
  EXPECT_FALSE(fs::exists(own / "regeng"));
  EXPECT_TRUE(TestDataCleaner::isOwnDataFolder(own.string() + "/"));
  EXPECT_TRUE(TestDataCleaner::removeDataFolder(own.string() + "/"));
  EXPECT_FALSE(fs::exists(own));
  EXPECT_TRUE(fs::exists(outside / "keep.txt")) << "the link went, not what it points at";
}

}  // namespace
}  // namespace mj
