/*
 * Boots the whole client inside the test process and checks what start-up leaves behind: the bound
 * managers, the first scene, the log file, the statistics and the table state. Most tests call
 * start(), which runs AppMain::start through Boot, then step the director by hand, so time passes
 * frame by frame under the test's control. The state examined is process-wide, so the fixture
 * resets the app before and after each test and gives it a temporary writable folder. Online
 * tables are fed by a loopback server that takes turns with the client's frames, while the
 * desktop-client tests go through the launcher's logo first.
 */
#include "app/AppMain.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/AppInit.h"
#include "services/configs/PlatformConfig.h"
#include "app/GameAppScreenHost.h"
#include "app/GameAppServices.h"
#include "app/GameAppTableScreenHost.h"
#include "ui/uikit/ToastNode.h"
#include "ui/uikit/UiKit.h"
#include "ui/controllers/ControllerBase.h"
#include "services/AppServices.h"
#include "app/GameApp.h"
#include "services/ManagerRegistry.h"
#include "services/launcher/AppSide.h"
#include "services/launcher/AppToLaunch.h"
#include "launch/LaunchToApp.h"
#include "rules/mahjongLogic/MjResourceReader.h"
#include "services/configs/CustomConfig.h"
#include "services/configs/EventConfig.h"
#include "services/configs/IdConfig.h"
#include "table/games/gamePrivate/CardFriendManager.h"
#include "table/games/gamePrivate/PrivateHallManager.h"
#include "table/games/gamePrivate/PrivateManager.h"
#include "table/seat/SeatManager.h"
#include "table/seat/SeatManagerFixture.h"
#include "table/TableEngineHostBinding.h"
#include "table/ai/AiManager.h"
#include "rules/mahjongLogic/MjGameType.h"
#include "services/models/st/STContext.h"
#include "services/models/st/STManager.h"
#include "services/network/BuildConfig.h"
#include "services/network/HttpClient.h"
#include "services/network/NetServices.h"
#include "services/network/ProtoConfig.h"
#include "services/network/SocketClient.h"
#include "services/network/base/SocketTCP.h"
#include "services/network/proto/Proto.h"
#include "ui/scenes/LoginScene.h"
#include "ui/views/login/LoginSceneRootLayer.h"
#include "platform/ui/Text.h"
#include "ui/scenes/SceneRegistry.h"
#include "services/utils/AppMiddleManager.h"
#include "services/utils/AudioManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/OnlineParamManager.h"
#include "services/utils/UserDefaultManager.h"
#include "services/utils/ErrorTrace.h"
#include "services/utils/GameState.h"
#include "services/utils/NetworkManager.h"
#include "services/utils/StateFileConfig.h"
#include "services/utils/VKData.h"
#include "services/utils/VKTime.h"
#include "services/utils/Log.h"
#include "services/utils/MsgManager.h"
#include "app/boot/Boot.h"
#include "app/boot/BootConfig.h"
#include "app/boot/DesktopClient.h"
#include "app/boot/FrameLoop.h"
#include "app/boot/ScreenFit.h"
#include "services/configs/VersionConfig.h"
#include "launch/LaunchMain.h"
#include "launch/scenes/LogoScene.h"
#include "platform/engine/Director.h"
#include "platform/files/FileLock.h"
#include "platform/files/FileUtils.h"
#include "platform/render/SdlRenderer.h"
#include "platform/render/TextureCache.h"
#include "support/hall/LoopbackGameServer.h"
#include "support/Screenshot.h"
#include "support/ScopedHostBinding.h"
#include "support/TempDir.h"
#include "support/WholeAppReset.h"
#include "support/SourceTree.h"

namespace mj {
namespace {

namespace fs = std::filesystem;

// The launcher runs before the app and is not part of it: this side stands in for it, with the
// online parameters it fetched, and records what the app sends it.
class FetchingLauncher : public LaunchSide {
 public:
  // Message names in the order they were sent. The payload is dropped, so a test can check what
  // was asked for and how often, but not with which data.
  std::vector<std::string> messages;
  // Handed over by getParams() during start-up. The initialisation test later looks up
  // "serviceCall" in the online parameter manager and expects the "400-000" given here.
  std::optional<LaunchParams> fetched = LaunchParams{pf::Table{{"serviceCall", {{"0", "400-000"}}}}, 1700000000};

  void sendLaunchMsg(const std::string& name, const pf::Table&) override { messages.push_back(name); }
  void requestVersion(bool) override {}
  pf::Table getValueForKey(const std::string&) override { return nullptr; }
  void setValueForKey(const std::string&, const pf::Table&) override {}
  std::optional<LaunchParams> getParams() override { return fetched; }
  void saveParams(std::int64_t, const pf::Table&) override {}
};

// The whole start-up of the executable, from the boot to the first scene, with real files.
class AppMainTest : public ::testing::Test {
 protected:
  // The reset comes first so that it cannot undo the paths and the frame size set after it. All
  // three must be in place before a test calls start(), because start-up opens its log in the
  // writable folder and fits the screen to the frame.
  void SetUp() override {
    resetAll();
    // The package is the source tree, as the executable's folder holds res/ beside it.
    pf::FileUtils::getInstance().setDefaultResourceRootPath(MJ_SOURCE_DIR + "/");
    // logText() looks for the log in this same "w" subfolder, so the two names have to change
    // together.
    pf::FileUtils::getInstance().setWritablePath(dir_.str() + "w/");
    // A 2:1 frame, wider than the 1138 x 640 design. Tests that compare pixels replace it before
    // they start the app.
    pf::Director::getInstance().setFrameSize(pf::Size(2160, 1080));
  }
  // Runs before the fixture's members are destroyed, so the app is taken down while its writable
  // folder still exists.
  void TearDown() override { resetAll(); }
  // The launcher's logo shows 2.5 s; with no status file nothing waits for the version answer.
  static void passLogo() {
    // 160 frames of 1/60 s make about 2.67 s. The logo's 2.5 s end after 150 of them, and the
    // remaining ten leave room for the change of scene.
    for (int frame = 0; frame < 160; ++frame) FrameLoop::step(1.0f / 60);
  }
  void resetAll() { testsupport::resetWholeApp(); }
  std::string logText() const {
    if (::mj::Log* open = ::mj::Log::get()) open->flush();  // the buffered lines, on disk
    // Returns the first file whose name starts with "app_". Directory order is unspecified, so
    // this relies on a test producing a single such log. The folder must exist already, as the
    // iterator throws otherwise.
    for (const auto& entry : fs::directory_iterator(dir_.path() / "w")) {
      if (entry.path().filename().string().rfind("app_", 0) != 0) continue;
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      return text.str();
    }
    // With no log file the text is empty, so a search in it gives npos and the calling test fails
    // at its own check.
    return "";
  }

  // Starts the app directly, without the desktop window or the launcher's logo scene. Boot's
  // result is passed on, and callers assert it, since nothing after a failed start could be
  // checked.
  bool start() { return Boot(Boot::Options{}).start([] { AppMain::start(); }); }

  // A new folder for each test, as gtest builds a new fixture object each time. Saved settings,
  // logs and lock files therefore do not carry over.
  testsupport::TempDir dir_;
};

TEST_F(AppMainTest, TheProgramStartsInOrderAndShowsItsFirstScene) {
  ASSERT_TRUE(Boot(Boot::Options{}).start([] { AppMain::start(); }));
  auto& director = pf::Director::getInstance();
  // One frame is stepped before the running scene is read; the other tests do the same after
  // start().
  director.mainLoopStep(0.016f);

  ASSERT_NE(gameApp(), nullptr);
  EXPECT_NE(dynamic_cast<LoginScene*>(director.getRunningScene().get()), nullptr);
  EXPECT_EQ(director.getResolutionPolicy(), pf::ResolutionPolicy::FixedHeight);
  // With the height fixed at 640, the 2160 x 1080 frame is 2160 * 640 / 1080 = 1280 units wide,
  // and the scale is that width over the design width of 1138, about 1.125.
  EXPECT_NEAR(gUIScale, 1280.0 / 1138.0, 1e-6);
  ASSERT_NE(Log::get(), nullptr);
  ASSERT_NE(getMsgManager(), nullptr);
  EXPECT_EQ(pf::FileUtils::getInstance().getSearchPaths().front(), kRegengPath + "res/equip/");
  // The bus existed before the push listeners were set up, and logging before the bus.
  const std::string log = logText();
  const auto busLine = log.find("MsgManager:init()");
  const auto pushLine = log.find("push listeners start");
  // Both positions are checked before they are compared. npos is the largest value, so a missing
  // push line would otherwise satisfy the comparison.
  ASSERT_NE(busLine, std::string::npos);
  ASSERT_NE(pushLine, std::string::npos);
  EXPECT_LT(busLine, pushLine);
}

TEST_F(AppMainTest, TheInitialisationRunsItsStepsInOrderAndLeavesEachBound) {
  auto launcher = std::make_shared<FetchingLauncher>();
  // Bound ahead of start(), because the parameters are taken from the launcher while the
  // initialisation runs.
  bindLaunchSide(launcher);
  // Drops any reader bound earlier in the process. The read after start() then succeeds only if
  // start-up binds one itself.
  MjResourceReader::bind(nullptr);
  ASSERT_TRUE(start());
  // The rules engine reads its tables along the search paths of the app.
  EXPECT_TRUE(MjResourceReader::get().readResource("res/scoring/MjPointConfig.json"));

  const std::vector<std::string> expected{
      "gMgr", "gUIScale", "AppToLaunch",
      // the utilities
      "gAppMiddleMgr", "kAudioFileSuffix", "Log", "MsgManager", "gUserDefaultMgr", "gTodayMgr",
      "gOnlineParamMgr", "gAudioMgr", "NetworkManager",
      // then the network layer, the UI kit, the statistics, the image folders, the push listeners
      "network", "uikit", "gVKSTMgr", "imageSearchPaths", "initPublishListener", "startSendEventScheduler"};
  // The whole list is compared, order included, so adding, removing or moving an initialisation
  // step means changing the expected names too.
  EXPECT_EQ(AppInit::getSteps(), expected);
  ASSERT_EQ(UiKit::getEntries().size(), 10u);
  EXPECT_EQ(UiKit::getEntries().front().name, "LayerBase");

  ASSERT_NE(gVKSTMgr(), nullptr);
  // Pointer comparison: the global accessor and the manager registry must hand out the same
  // object, or events recorded through one would be missing from the other. The parameter manager
  // is checked in the same way below.
  EXPECT_EQ(gVKSTMgr(), gMgr().getSTManager().get());
  EXPECT_TRUE(gVKSTMgr()->isSendSchedulerRunning());
  ASSERT_NE(gParamsManager(), nullptr);
  EXPECT_EQ(gParamsManager(), gMgr().getOnlineParamManager().get());
  // The parameters the launcher fetched were taken over rather than asked for again.
  EXPECT_EQ(gParamsManager()->getValue("serviceCall"), "400-000");
  EXPECT_TRUE(NetworkManager::getInstance().isListening());
  // The seat driver listens for the table pushes from the start.
  EXPECT_TRUE(gMgr().hasManager(kSeatManagerPath));
  // So do the login's socket-loss hooks, ahead of every controller's.
  EXPECT_TRUE(gMgr().hasManager(kLoginManagerPath));

  pf::Director::getInstance().mainLoopStep(0.016f);
  EXPECT_EQ(getSTContext().getSceneName(), "LoginScene");
  EXPECT_EQ(getSTContext().getNetDelayStatus(), std::nullopt);  // no socket session yet
}

// The rules engine is loaded with the app: its decomposition table is in place after the waiting
// frames and one frame per hundred lines, with no hand ever asked for.
TEST_F(AppMainTest, TheDecompositionTableLoadsOverTheFirstFramesOfTheApp) {
  ::testing::internal::CaptureStdout();
  ASSERT_TRUE(start());
  int frames = 0;
  // logText() flushes the log on each pass, so the line is seen in the frame that wrote it. The
  // limit of 400 frames ends the loop if the table never finishes loading.
  while (logText().find("inited fenzu") == std::string::npos && frames < 400) {
    pf::Director::getInstance().mainLoopStep(1.0f / 60);
    ++frames;
  }
  const std::string console = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(console.find("MjFenZu:initConfigAysn"), std::string::npos);
  // An exact count: a change to the initial wait, to the lines read per frame or to the length of
  // the table moves it. The rules host test expects the same 144 when it steps the scheduler
  // alone.
  EXPECT_EQ(frames, 144);
}

TEST_F(AppMainTest, TheNetworkLayerUsesTheClockAndTheLocalDataOfTheApp) {
  ASSERT_TRUE(start());
  // A first run stores the login host of the server settings, not one written into the code.
  EXPECT_EQ(getValue(kLoginHttpIp), buildConfig().LoginHttpIp1);
  // The new host goes to the stored settings. The build configuration keeps its own copy, which is
  // why applyLocalSettings() is called before LoginHttpIp is compared.
  netServices().setLocalValue(kLoginHttpIp, "10.1.2.3");
  EXPECT_EQ(getValue(kLoginHttpIp), "10.1.2.3");
  buildConfig().applyLocalSettings();
  EXPECT_EQ(buildConfig().LoginHttpIp, "10.1.2.3");

  // The device clock stands still, so the server clock is exactly what the sync set.
  VKTime::setDeviceClock([] { return std::int64_t{1700000000}; });
  // Taken 5000 ahead of the present reading, so a sync that did nothing would fail the check. With
  // a running clock, a second passing between the two calls would break the exact comparison.
  const std::int64_t server = VKTime::GetCurrentTime() + 5000;
  netServices().synTime(server);
  EXPECT_EQ(VKTime::GetCurrentTime(), server);
  EXPECT_EQ(netServices().isAppStore(), gAppMiddleMgr().app_isAppStore());
}

TEST_F(AppMainTest, TheLauncherReachesTheControllerOfTheRunningScene) {
  auto launcher = std::make_shared<FetchingLauncher>();
  bindLaunchSide(launcher);
  ASSERT_TRUE(start());
  ASSERT_NE(getAppSide(), nullptr);
  // The controller belongs to the running scene, so a frame is stepped before the launcher's calls
  // are tried.
  pf::Director::getInstance().mainLoopStep(0.016f);

  EXPECT_TRUE(getAppSide()->hasController());
  EXPECT_TRUE(LaunchToApp::shouldAutoShowUpdateAlert());
  // The first screen asked once when it was shown; asking again asks again.
  EXPECT_EQ(launcher->messages, std::vector<std::string>{"e_app_auto_show_alert"});
  AppToLaunch::autoShowUpdateAlert();
  EXPECT_EQ(launcher->messages, (std::vector<std::string>{"e_app_auto_show_alert", "e_app_auto_show_alert"}));
  LaunchToApp::showToast("下载完成");
  // The toast is looked up in the layer of the current controller, which shows that the launcher's
  // call went all the way to the running scene. The size is asserted next because the first child
  // is then read by index.
  const auto& toasts = gameApp()->getController()->getToastRootLayer()->getStackNode()->getChildren();
  ASSERT_EQ(toasts.size(), 1u);
  auto* toast = dynamic_cast<ToastNode*>(toasts[0].get());
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toast->getLabel()->getString(), "下载完成");
}

TEST_F(AppMainTest, TheSceneMusicGoesThroughTheAudioManager) {
  ASSERT_TRUE(start());
  auto& director = pf::Director::getInstance();
  director.mainLoopStep(0.016f);
  // The login screen plays nothing; a lobby screen plays the hall music.
  EXPECT_EQ(gAudioMgr().getMusicName(), "");
  ASSERT_TRUE(gameApp()->enterScene("HomeScene", std::nullopt, "", 0));
  director.mainLoopStep(0.016f);
  // Developer builds start with the music switched off: the scene's track is only noted.
  EXPECT_EQ(gAudioMgr().getMusicName(), "back_music/hall.mp3");
  EXPECT_FALSE(gAudioMgr().getIsPlayMusic());

  // Storing the setting is not what starts the track here. The player is still silent after going
  // to the background, and it starts on the return to the foreground, with the track name noted
  // when the lobby scene was entered.
  setValue(kBgMusicState, true);
  director.enterBackground();
  EXPECT_FALSE(gAudioMgr().getIsPlayMusic());
  director.enterForeground();
  EXPECT_TRUE(gAudioMgr().getIsPlayMusic());
  EXPECT_EQ(gAudioMgr().getMusicName(), "back_music/hall.mp3");
  director.enterBackground();
  EXPECT_FALSE(gAudioMgr().getIsPlayMusic());
}

TEST_F(AppMainTest, TheFirstSceneShowsTheLoadingBackgroundWithItsVersionLine) {
  // Replaces the wide frame from SetUp with one of the design size. One screenshot pixel is then
  // one world unit, so node positions can be used directly as pixel positions below.
  pf::Director::getInstance().setFrameSize(pf::Size(1138, 640));
  ASSERT_TRUE(start());
  auto& director = pf::Director::getInstance();
  director.mainLoopStep(0.016f);
  auto* scene = dynamic_cast<LoginScene*>(director.getRunningScene().get());
  ASSERT_NE(scene, nullptr);

  const pf::Image shot = testsupport::screenshot("first_scene");
  ASSERT_EQ(shot.width(), 1138);
  ASSERT_EQ(shot.height(), 640);
  const pf::Color4B background{0x1E, 0x3A, 0x2F, 255};  // the login layout's background colour
  auto isBackground = [&](int x, int yUp) {
    // World coordinates count upwards from the bottom, image rows downwards from the top. In the
    // 640-row shot a height of 5 is row 640 - 1 - 5 = 634.
    const auto p = shot.pixel(x, shot.height() - 1 - yUp);
    return p.r == background.r && p.g == background.g && p.b == background.b;
  };
  EXPECT_TRUE(isBackground(5, 5));
  EXPECT_TRUE(isBackground(1130, 630));

  auto* controller = dynamic_cast<LoginController*>(scene->getController().get());
  ASSERT_NE(controller, nullptr);
  LoadingBackgroundMediator* loading = controller->getLoginRootLayer()->getLoadingBackground();
  ASSERT_NE(loading, nullptr);
  const pf::Node& version = *loading->getVersionText();
  EXPECT_EQ(dynamic_cast<const pf::Text&>(version).getString().rfind("版本号:", 0), 0u);
  // The node's own origin in world space is its lower left corner, which together with the content
  // size gives the box to scan. That holds while the text is neither scaled nor rotated.
  const pf::Vec2 corner = version.convertToWorldSpace(pf::Vec2());
  const pf::Rect box(corner.x, corner.y, version.getContentSize().width, version.getContentSize().height);
  EXPECT_GT(box.size.width, 2 * 40);
  int differing = 0, all = 0;
  for (int y = static_cast<int>(box.getMinY()); y < static_cast<int>(box.getMaxY()); ++y)
    for (int x = static_cast<int>(box.getMinX()); x < static_cast<int>(box.getMaxX()); ++x, ++all)
      differing += !isBackground(x, y);
  // More than a tenth of the box has to differ from the background colour. An empty box fails as
  // well, because 0 > 0 is false.
  EXPECT_GT(differing, all / 10) << "nothing drawn under the version line";
}

// CTest runs with SDL's dummy video driver, which still gives a window.
TEST_F(AppMainTest, TheDesktopClientDrawsTheFirstSceneInItsWindowUntilTheAppEnds) {
  auto client = DesktopClient::start();
  ASSERT_NE(client, nullptr);
  auto& director = pf::Director::getInstance();
  // The client sets its own frame size, replacing the 2160 x 1080 of SetUp. At the design size the
  // scale is exactly 1.
  EXPECT_EQ(director.getFrameSize(), pf::Size(1138, 640));
  EXPECT_EQ(director.getResolutionPolicy(), pf::ResolutionPolicy::FixedWidth);
  EXPECT_DOUBLE_EQ(gUIScale, 1);

  FrameLoop::step(1.0f / 60);
  EXPECT_NE(dynamic_cast<launch::LogoScene*>(director.getRunningScene().get()), nullptr) << "the launcher first";
  passLogo();
  EXPECT_NE(dynamic_cast<LoginScene*>(director.getRunningScene().get()), nullptr);
  EXPECT_GE(client->window().renderer().drawCalls(), 2) << "background and title";
  // Has to come before run(), which otherwise keeps stepping frames until the app ends and would
  // hold up the test.
  gameApp()->exit();
  client->run();  // returns at once: the app has ended
}

TEST_F(AppMainTest, ErrorsAtEveryDispatchBoundaryAreReportedAndTheProgramCarriesOn) {
  ASSERT_TRUE(start());
  pf::Director::getInstance().mainLoopStep(0.016f);
  std::vector<std::string> reports;
  // Its address identifies the listeners registered here; the value is not used.
  int owner = 0;
  // Collects the text of each reported error from the bus, while the statistics and the log are
  // checked separately at the end.
  regMsg(&owner, [&](const std::string&, const BusPayload& p) { reports.push_back(p.data.value("msg", "")); },
         "on.debug");
  regMsg(&owner, [](const std::string&, const BusPayload&) { throw std::runtime_error("bus handler"); },
         "didLevelUp");
  auto& director = pf::Director::getInstance();
  director.getEventDispatcher().addCustomEventListener(
      "custom", [](const pf::EventCustom&) { throw std::runtime_error("listener"); });
  director.getScheduler().scheduleOnce([] { throw std::runtime_error("timer"); }, 0);

  // The bus handler throws first, then the custom listener, then the timer once frames are
  // stepped. The labels and reports below are checked by index in this order.
  sendMsg("didLevelUp");
  director.getEventDispatcher().dispatchCustomEvent("custom");
  director.mainLoopStep(0.016f);
  director.mainLoopStep(0.016f);

  // Each error is a client-error event of the statistics, labelled with the running scene.
  std::vector<std::string> labels;
  for (const STEvent& event : gVKSTMgr()->getAllEvent()) {
    if (event.id == 156) labels.push_back(event.label);
  }
  ASSERT_EQ(labels.size(), 3u);
  // The label starts with the scene name, a semicolon and then the message, as in "LoginScene;bus
  // handler".
  EXPECT_NE(labels[0].find("LoginScene;bus handler"), std::string::npos) << labels[0];
  EXPECT_NE(labels[1].find("listener"), std::string::npos);
  EXPECT_NE(labels[2].find("timer"), std::string::npos);
  ASSERT_EQ(reports.size(), 3u);
  EXPECT_EQ(reports[2].rfind("APP ERROR: timer", 0), 0u);
  EXPECT_NE(logText().find("INFO] APP ERROR: listener"), std::string::npos);
  EXPECT_NE(dynamic_cast<LoginScene*>(director.getRunningScene().get()), nullptr);
}

TEST_F(AppMainTest, TheMigrationRecordIsReadFromItsStateFile) {
  ASSERT_TRUE(Boot(Boot::Options{}).start([] { AppMain::start(); }));
  // No file yet gives nullopt. A file that cannot be decoded gives an empty object instead, as the
  // last check shows, so callers can tell a missing record from a damaged one.
  EXPECT_EQ(appServices().loadMigrationRecord(), std::nullopt);

  const std::string path = gAppMiddleMgr().device_getUserDataSavePath() + kQianyiConfigFileName;
  const pf::Table record{{"uid", 5}, {"info", {{"match", true}, {"award", {{"qianyiChannel", 3}}}}}};
  // Written through GameState with the keys of StateFileConfig, so that the app's own loader can
  // open the file.
  ASSERT_TRUE(GameState::create(StateFileConfig::kDataXXTEAKey(), path, StateFileConfig::kDataSecretKey())
                  ->save(record));
  EXPECT_EQ(appServices().loadMigrationRecord(), record);
  gameApp()->checkQianyi();  // the desktop reports no installed package: the app stays
  EXPECT_FALSE(pf::Director::getInstance().isEnding());

  // The temporary stream is closed at the end of this statement, so the text is on disk before the
  // record is loaded again.
  std::ofstream(path, std::ios::trunc) << "not a state file";
  EXPECT_EQ(appServices().loadMigrationRecord(), pf::Table::object());
}

// The seat tables of the round fixture.
struct SeatTables : test::SeatRoundTest {
  using test::SeatRoundTest::gameStart;
  using test::SeatRoundTest::seatTable;
  // gtest declares TestBody pure virtual; the empty body makes the type concrete without
  // registering a test. The tests below use its constant and its two helpers without creating an
  // object.
  void TestBody() override {}
};

// A single-play room of the national-standard game with the own seat and three robots, as the
// single-play mode manager seats them.
pf::Table singleGameRoom() {
  pf::Table players = pf::Table::array();
  // The uids count down from kSelfRobotId. The first is the own seat and the one player not marked
  // as a robot.
  for (int uid : {kSelfRobotId, kSelfRobotId - 1, kSelfRobotId - 2, kSelfRobotId - 3}) {
    players.push_back({{"uid", uid}, {"isRobot", uid != kSelfRobotId}, {"gold", 100000}});
  }
  return {{"room", {{"hall", 102}, {"room", 1021}, {"base", 1}, {"gameType", kGuoBiaoDaZhongGame}}},
          {"players", players}};
}

TEST_F(AppMainTest, TheRobotsFollowTheBusAndTheBackgroundInASinglePlayRound) {
  ASSERT_TRUE(start());
  auto& director = pf::Director::getInstance();
  director.mainLoopStep(0.016f);
  auto seat = gMgr().getSeatManager();
  ASSERT_TRUE(AiManager::hasInstance()) << "the seat driver's init creates the robot scheduler";
  AiManager& ai = AiManager::getInstance();
  std::vector<std::string> events;
  int owner = 0;
  // The bus passes the upper-cased name to a listener, so the expected lists below use
  // upperName(). The foreground event is spelled in capitals already.
  for (const char* name : {EVENT_PAUSE_TABLE_SEAT, "APP_ENTER_FOREGROUND_EVENT", EVENT_RESUME_ARENA_TICK}) {
    regMsg(&owner, [&events](const std::string& n, const BusPayload&) { events.push_back(n); }, name);
  }
  auto run = [&](double seconds) {
    // The small tolerance absorbs rounding in the summed steps, which could otherwise add a frame:
    // run(0.1) is two frames and run(3) is sixty.
    for (double t = 0; t < seconds - 1e-9; t += 0.05) director.mainLoopStep(0.05f);
  };

  // As the single-play mode manager does: the local deal goes out as the start push.
  sendMsg(ON_SEAT_START, pf::Table{{"data", seat->createSingleGame(kSelfRobotId, singleGameRoom())}});
  ASSERT_NE(seat->getSeatData(), nullptr);
  ASSERT_NE(ai.getSeatDriver(), nullptr);
  // The robots must play on the very table the seat driver holds. With a copy, their moves would
  // be chosen from a state that no longer changes.
  EXPECT_EQ(ai.getSeatDriver()->getSeatData(), seat->getSeatData());
  EXPECT_TRUE(appServices().getIsSingle());
  EXPECT_EQ(appServices().getSeatStatus(), kSeatPlaying);
  seat->requestHost(kSelfRobotId);  // the robots play the own seat too

  sendMsg(EVENT_START_GAMEAI);
  // Checked with no frame in between: sendMsg() calls its listeners before it returns.
  EXPECT_TRUE(ai.getEnableGameAi());
  run(3);
  const int played = seat->getNumber();
  EXPECT_GT(played, 1) << "the robots take their turns";

  // Emptied so that the next comparison covers just what going to the background sends.
  events.clear();
  director.enterBackground();
  EXPECT_FALSE(ai.getEnableGameAi());
  EXPECT_TRUE(director.isPaused());
  EXPECT_EQ(events, std::vector<std::string>{MsgManager::upperName(EVENT_PAUSE_TABLE_SEAT)});
  run(5);
  EXPECT_EQ(seat->getNumber(), played) << "nothing is played in the background";
  events.clear();

  director.enterForeground();
  // The return is not immediate. After one frame of 0.05 s the robots are still off and no event
  // has gone out; two frames later, at 0.15 s, both are expected.
  run(0.05);
  EXPECT_FALSE(ai.getEnableGameAi());
  EXPECT_TRUE(events.empty());
  run(0.1);
  // Single play: the robots start again, whatever the time away.
  EXPECT_TRUE(ai.getEnableGameAi());
  EXPECT_EQ(events, (std::vector<std::string>{"APP_ENTER_FOREGROUND_EVENT", MsgManager::upperName(EVENT_RESUME_ARENA_TICK)}));
  run(3);
  EXPECT_GT(seat->getNumber(), played);

  sendMsg(EVENT_STOP_GAMEAI);
  EXPECT_FALSE(ai.getEnableGameAi());
  const int stopped = seat->getNumber();
  run(5);
  EXPECT_LE(seat->getNumber(), stopped + 1) << "at most an answer already scheduled still goes out";
}

TEST_F(AppMainTest, AnOnlineTableComesFromTheServerAndIsRestoredThroughTheSeatDriver) {
  constexpr int kOwn = SeatTables::kOwnUid, kOther = 1000002;
  ASSERT_TRUE(start());
  testsupport::LoopbackGameServer server;  // speaks the schemas the client has just loaded
  auto& director = pf::Director::getInstance();
  VKData()[kUid] = kOwn;
  // Server and client are driven in turn from this one loop. The server is polled before the frame
  // so that its data can reach the client, and again afterwards to pick up what the client sent.
  auto step = [&] {
    for (int i = 0; i < 3; ++i) server.poll(1);
    director.mainLoopStep(0.05f);
    server.poll(0);
  };
  auto stepUntil = [&](const std::function<bool()>& done) {
    // Gives up after 400 steps, 20 s of client time. The condition is evaluated once more on
    // return, so a timeout comes back as false and fails the caller's assertion.
    for (int i = 0; i < 400 && !done(); ++i) step();
    return done();
  };
  bool connected = false;
  ASSERT_TRUE(gSocketClient().connect("127.0.0.1", server.tcpPort(), [&] { connected = true; }));
  // Waits for both ends, since the client's callback and the server's accept need not fall in the
  // same step.
  ASSERT_TRUE(stepUntil([&] { return connected && server.clientConnected(); }));
  auto seat = gMgr().getSeatManager();
  EXPECT_EQ(appServices().getSeatStatus(), std::nullopt);
  EXPECT_EQ(getSTContext().getCurrentRoomId(), 0);

  pf::Table table = SeatTables::seatTable({kOwn, kOther, 12, 13},
                                          {test::kNineGates, test::kHandB, test::kHandC, test::kHandD}, kOwn,
                                          SeatTables::gameStart());
  // Replaces the room of the fixture's table; the room id 2026 is what the statistics have to
  // report once the push has been handled.
  table["room"] = {{"hall", 202}, {"room", 2026}, {"base", 1}};
  server.push(ON_SEAT_START, table);
  ASSERT_TRUE(stepUntil([&] { return seat->getSeatData() != nullptr; }));
  EXPECT_EQ(appServices().getSeatStatus(), kSeatPlaying);
  EXPECT_FALSE(appServices().getIsSingle());
  EXPECT_EQ(getSTContext().getCurrentRoomId(), 2026);

  // What the application asks for on returning to an online table within 30 s.
  appServices().restoreSeatData();
  ASSERT_TRUE(stepUntil([&] { return !server.receivedNamed(REQUEST_SEAT_RESTORE).empty(); }));
  EXPECT_EQ(server.receivedNamed(REQUEST_SEAT_RESTORE)[0].record["uid"], kOwn);
}

TEST_F(AppMainTest, ThePrivateRoomModelsListenFromTheStartAndTakeThePrivateRounds) {
  constexpr int kOwn = SeatTables::kOwnUid, kHost = 1000002;
  ASSERT_TRUE(start());
  testsupport::LoopbackGameServer server;
  auto& director = pf::Director::getInstance();
  VKData()[kUid] = kOwn;
  auto stepUntil = [&](const std::function<bool()>& done) {
    for (int i = 0; i < 400 && !done(); ++i) {
      for (int j = 0; j < 3; ++j) server.poll(1);
      director.mainLoopStep(0.05f);
      server.poll(0);
    }
    return done();
  };
  bool connected = false;
  ASSERT_TRUE(gSocketClient().connect("127.0.0.1", server.tcpPort(), [&] { connected = true; }));
  ASSERT_TRUE(stepUntil([&] { return connected && server.clientConnected(); }));
  // The three managers were made at start and their push listeners are on the bus.
  ASSERT_TRUE(gMgr().hasManager(kPrivateManagerPath));
  ASSERT_TRUE(gMgr().hasManager(kPrivateHallManagerPath));
  ASSERT_TRUE(gMgr().hasManager(kCardFriendManagerPath));
  auto rooms = gMgr().getPrivateManager();
  server.push(ON_PRIVATE_PLAYER_NUMBER, {{"number", 3}});
  server.push(ON_PRIVATE_INVITE_ENTER_ROOM, {{"fromuid", kHost}, {"fromname", "房主"}, {"position", 2}});
  server.push(ON_PRIVATE_APPLY_CARD_FRIEND, {{"fromuid", kHost}, {"touid", kOwn}, {"type", 1}});
  // The three pushes may arrive over several frames, so one wait covers all of their effects: the
  // player count, the inviting host and the card-friend application.
  ASSERT_TRUE(stepUntil([&] {
    return gMgr().getPrivateHallManager()->getPeopleNum() == 3 && rooms->getInviteHostId() == kHost &&
           gMgr().getCardFriendManager()->getApplyData().is_object();
  }));
  EXPECT_EQ(rooms->getInvitePosition(), 2);

  // A round of a private hall goes to the private-room manager; the statistics read the room.
  rooms->setHostId(kHost);
  rooms->enterRoomWithData();
  pf::Table table = SeatTables::seatTable({kOwn, kHost, 12, 13},
                                          {test::kNineGates, test::kHandB, test::kHandC, test::kHandD}, kOwn,
                                          SeatTables::gameStart());
  table["room"] = {{"hall", 402}, {"room", 4021}, {"base", 100}};
  server.push(ON_SEAT_START, table);
  ASSERT_TRUE(stepUntil([&] { return rooms->getSeatData() != nullptr; }));
  // Both managers refer to the same table object, so a change made by the seat driver is visible
  // to the private-room manager as well.
  EXPECT_EQ(rooms->getSeatData(), gMgr().getSeatManager()->getSeatData());
  EXPECT_EQ(getSTContext().getPrivateHostId(), kHost);
  EXPECT_EQ(getSTContext().getPrivateHallOwe(), 0);
  EXPECT_EQ(getSTContext().getCardFriendCount(), std::nullopt);
  rooms->setCurGameInfo({{"roundNum", 4}, {"roundId", 2}, {"gameId", 31}});
  // Of the three values set, the statistics pass on two: roundNum is left out.
  EXPECT_EQ(getSTContext().getPrivateCurGameInfo(), (pf::Table{{"gameId", 31}, {"roundId", 2}}));
}

TEST_F(AppMainTest, TheProductTextsOfTheBuildAreReadAtStart) {
  // Checked before start() to show that the text is loaded by start-up. It depends on the
  // fixture's reset, because other tests in the process have started the app too.
  EXPECT_TRUE(kCopyright.empty());
  ASSERT_TRUE(start());
  EXPECT_NE(kCopyright.find("雀悦游戏"), std::string::npos);
  EXPECT_EQ(kShareUrl.rfind("http://", 0), 0u);
}

TEST_F(AppMainTest, ReleaseBuildsSwitchTheFaceUpHandsOff) {
  ASSERT_TRUE(start());
  ASSERT_NE(VKDataState(), nullptr);
  // Reads the flag back from the saved file, not from memory. A missing file or key gives a null
  // table, which equals neither true nor false.
  auto stored = [] {
    const auto saved = VKDataState()->load();
    return saved && saved->contains(kMingGard) ? (*saved)[kMingGard] : pf::Table();
  };
  VKData()[kMingGard] = true;
  ASSERT_TRUE(VKDataState()->save(VKData()));
  {
    SeatManager driver;
    driver.init();
    // In a developer build the flag stays true, in a release build init() clears it. Either way
    // the explicit call below has to leave it false.
    EXPECT_EQ(VKData()[kMingGard], !kIsRelease) << "only release builds switch it off at start";
  }
  SeatManager::switchOffMingGard();
  EXPECT_EQ(VKData()[kMingGard], false);
  EXPECT_EQ(stored(), true) << "saved a tenth of a second later";
  // 0.11 s in one step passes the delay of a tenth of a second, so the pending save runs in this
  // frame.
  pf::Director::getInstance().mainLoopStep(0.11f);
  EXPECT_EQ(stored(), false);
  // Off already: nothing is saved again.
  VKData()["marker"] = 1;
  // The marker exists in memory alone at this point. Any further save would write it to the file,
  // so its absence there proves that none took place.
  SeatManager::switchOffMingGard();
  pf::Director::getInstance().mainLoopStep(0.11f);
  EXPECT_FALSE(VKDataState()->load()->contains("marker"));
}

TEST_F(AppMainTest, ASecondDesktopClientEndsAtOnceWhileTheFirstHoldsTheWritableFolder) {
  const std::string lockPath = pf::FileUtils::getInstance().getWritablePath() + "client.lock";
  {
    auto client = DesktopClient::start();
    ASSERT_NE(client, nullptr);
    passLogo();
    EXPECT_FALSE(pf::FileLock::acquire(lockPath)) << "the running client holds the lock";

    // A refused start returns null and leaves its reason in the log; the first client goes on
    // running.
    EXPECT_EQ(DesktopClient::start(), nullptr);
    EXPECT_NE(logText().find("DesktopClient: not starting: " + lockPath + " is held by another running copy"),
              std::string::npos)
        << logText();
    gameApp()->exit();
    client->run();
  }
  // The client was destroyed at the end of the block above, which released the lock. The same call
  // returned false while it was alive.
  EXPECT_TRUE(pf::FileLock::acquire(lockPath)) << "the lock ends with the client";
}

TEST_F(AppMainTest, TheInitialisationBindsWhatTheLowerLayersAskOfTheLayersAbove) {
  // The global test environment binds these three hosts for the whole run. Without clearing them
  // the checks below would pass on its bindings even if start-up bound nothing.
  testsupport::ScopedHostBinding<ScreenHost> screens(nullptr);
  testsupport::ScopedHostBinding<TableScreenHost> tableScreens(nullptr);
  testsupport::ScopedHostBinding<TableEngineHost> tableEngine(nullptr);
  ASSERT_EQ(AppServices::getBound(), nullptr);
  ASSERT_TRUE(start());
  // The casts check the concrete type, so a different host left bound in its place would fail too.
  EXPECT_NE(std::dynamic_pointer_cast<GameAppServices>(AppServices::getBound()), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<GameAppScreenHost>(ScreenHost::getBound()), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<GameAppTableScreenHost>(TableScreenHost::getBound()), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<TableEngineHostBinding>(TableEngineHost::getBound()), nullptr);
}

}  // namespace
}  // namespace mj
