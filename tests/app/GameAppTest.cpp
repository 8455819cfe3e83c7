/*
 * Takes the application object through scene switches, the choice of the first scene, the
 * background and the return, and the smaller requests the screens make of it. ScriptedServices
 * supplies the answers and counts the calls, the director's steps supply the frame time, and the
 * message bus reports events to the fixture's list. The director, the bus, the scene registry and
 * the installed services are shared by the process, so each test sets them up and clears them
 * again. Cases that depend on something the application remembers create a new one.
 */
#include "app/GameApp.h"

#include <gtest/gtest.h>

#include "services/AppServices.h"
#include "services/ManagerRegistry.h"
#include "services/configs/EventConfig.h"
#include "services/configs/UmengConfig.h"
#include "services/utils/OnlineParamManager.h"
#include "ui/controllers/components/SceneProtocal.h"
#include "ui/scenes/AuthorizeScene.h"
#include "ui/scenes/HomeScene.h"
#include "ui/scenes/LoginScene.h"
#include "ui/scenes/SceneRegistry.h"
#include "ui/scenes/SceneCatalogue.h"
#include "services/utils/ErrorTrace.h"
#include "services/utils/MsgManager.h"
#include "platform/engine/Director.h"
#include "platform/files/FileUtils.h"
#include "support/ClientComposition.h"
#include "support/TempDir.h"

namespace mj {
namespace {

// The answers of the neighbouring services for one scenario, and what the app asked of them.
struct ScriptedServices : AppServices {
  bool needAuthorize = false, loginSuccess = false, youkeOpen = true, net = true;
  std::optional<bool> singleOpen = true;  // none: the online switch answers
  bool login = false, single = false, paying = false, userData = false, sameDay = true;
  std::optional<int> seatStatus;
  double now = 1000;
  int platform = 0, channel = 7;
  bool installed = false;
  std::optional<pf::Table> migration;
  int restores = 0, aiStarts = 0, aiStops = 0, payBackground = 0, payForeground = 0;
  std::vector<std::string> music, opened, removedPlists;

  bool getNeedAuthorize() override { return needAuthorize; }
  bool getLoginSuccess() override { return loginSuccess; }
  bool getYoukeOpen() override { return youkeOpen; }
  bool getSingleOpen() override { return singleOpen ? *singleOpen : AppServices::getSingleOpen(); }
  bool getNetStatus() override { return net; }
  bool getIsLogin() override { return login; }
  bool hasUserData() override { return userData; }
  double getCurrentTime() override { return now; }
  bool checkIsSameDay() override { return sameDay; }
  bool getIsSingle() override { return single; }
  std::optional<int> getSeatStatus() override { return seatStatus; }
  void restoreSeatData() override { ++restores; }
  void stopGameAi() override { ++aiStops; }
  void startGameAi() override { ++aiStarts; }
  bool getIsPay() override { return paying; }
  void payEnterBackground() override { ++payBackground; }
  void payEnterForeground() override { ++payForeground; }
  void stopBackgroundMusic() override { music.push_back("stop"); }
  void playBackgroundMusic(const std::string& name) override { music.push_back(name); }
  void removePVRSpriteFrames(const std::string& plist) override { removedPlists.push_back(plist); }
  int getPlatform() override { return platform; }
  int getChannelId() override { return channel; }
  bool apkCheckInstall(const std::string&) override { return installed; }
  void openUrl(const std::string& url) override { opened.push_back(url); }
  std::optional<pf::Table> loadMigrationRecord() override { return migration; }
};

class GameAppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pf::Director::reset();
    resetMsgManager();
    ErrorTrace::reset();
    testsupport::composeClient();
    SceneProtocal::reset();
    services_ = std::make_shared<ScriptedServices>();
    setAppServices(services_);
    app_ = GameApp::create();
    for (const char* name : {EVENT_PAUSE_TABLE_SEAT, EVENT_PAUSE_ARENA_TICK, EVENT_RESUME_ARENA_TICK,
                             EVENT_SOCKET_CONNECT_FAIL, EVENT_CHANGE_DAY, "APP_ENTER_FOREGROUND_EVENT"}) {
      // The callbacks capture the test object, so TearDown must reset the message manager before
      // that object is gone.
      regMsg(this, [this](const std::string& n, const BusPayload&) { events_.push_back(n); }, name);
    }
  }
  void TearDown() override {
    app_.reset();
    resetApp();
    pf::Director::reset();
    resetMsgManager();
    SceneRegistry::reset();
    setAppServices(nullptr);
  }
  void step(float dt) { pf::Director::getInstance().mainLoopStep(dt); }
  template <class T>
  T* running() {
    // The result is null when another type of scene is running, so the tests use it both to check
    // the scene and to reach it.
    return dynamic_cast<T*>(pf::Director::getInstance().getRunningScene().get());
  }
  // The bus hands listeners the upper-case form of a name, so the name sought is converted the
  // same way before comparing.
  int count(const std::string& name) const {
    return static_cast<int>(std::count(events_.begin(), events_.end(), MsgManager::upperName(name)));
  }

  std::shared_ptr<ScriptedServices> services_;
  std::shared_ptr<GameApp> app_;
  std::vector<std::string> events_;
};

// The UI's context must never outlive the application it was bound to.
TEST_F(GameAppTest, TheUiReachesTheLatestApplicationUntilTheReset) {
  EXPECT_EQ(gameApp(), app_.get());
  EXPECT_EQ(app(), static_cast<AppContext*>(app_.get()));
  // The first application is still held by app_, so the new answer comes from creating the second
  // one and not from the first going away.
  auto next = GameApp::create();
  EXPECT_EQ(gameApp(), next.get());
  EXPECT_EQ(app(), static_cast<AppContext*>(next.get()));
  // The second application is still alive here as well; the null answers below come from the reset
  // alone.
  resetApp();
  EXPECT_EQ(gameApp(), nullptr);
  EXPECT_EQ(app(), nullptr);
}

// The lock still holds after 0.25 s and is gone after 0.25 + 0.26 = 0.51 s, just past a switch
// time of half a second. The last step of 0.6 s lets the second switch run to its end before the
// scene is checked.
TEST_F(GameAppTest, ASecondSwitchWaitsForTheSwitchTime) {
  EXPECT_TRUE(app_->enterScene("HomeScene"));
  EXPECT_FALSE(app_->enterScene("LoginScene"));  // same frame
  step(0.25f);
  EXPECT_FALSE(app_->enterScene("LoginScene"));
  EXPECT_NE(running<HomeScene>(), nullptr);
  step(0.26f);
  EXPECT_TRUE(app_->enterScene("LoginScene"));
  step(0.6f);
  EXPECT_NE(running<LoginScene>(), nullptr);
}

TEST_F(GameAppTest, SwitchesWithoutTimeUnlockOnTheNextTick) {
  struct Case {
    const char* name;
    std::optional<std::string> transition;
    std::optional<double> time;
  };
  // There are two ways to ask for a switch without a fade: a time of 0, or an empty transition,
  // which makes the given 0.1 s count for nothing.
  const Case cases[] = {{"time 0", std::nullopt, 0.0}, {"empty transition", std::string(), 0.1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A long step first frees the lock and ends any switch left by the previous case.
    step(1);
    EXPECT_TRUE(app_->enterScene("LoginScene", std::nullopt, c.transition, c.time));
    EXPECT_FALSE(app_->enterScene("HomeScene"));
    step(0.016f);
    EXPECT_FALSE(pf::Director::getInstance().isInTransition());  // switched without a fade
    EXPECT_NE(running<LoginScene>(), nullptr);
    // One tick of 16 ms has freed the lock, although the refusal above shows that it was held
    // within the frame of the switch.
    EXPECT_TRUE(app_->enterScene("HomeScene", std::nullopt, "", 0));
  }
}

TEST_F(GameAppTest, AFailedSceneStillReleasesTheLock) {
  // The exception leaves after the lock was taken, as the refusal in the same frame shows. The
  // release must not depend on the scene being built, or one bad name would block all later
  // switches.
  EXPECT_THROW(app_->enterScene("NoSuchScene"), std::runtime_error);
  EXPECT_FALSE(app_->enterScene("HomeScene"));
  step(0.51f);
  EXPECT_TRUE(app_->enterScene("HomeScene"));
}

TEST_F(GameAppTest, TheFirstSceneFollowsAuthorization) {
  struct Case {
    const char* name;
    bool needAuthorize, loginSuccess, youkeOpen, net, singleOpen;
    std::string scene;
    pf::Table detail;  // mode of the authorization scene or toast of the home scene
  };
  // Where no authorization is needed, or it has succeeded, the login scene comes first, even
  // offline. Otherwise an open guest mode leads online to the authorization scene in mode 1 and
  // offline to the home scene with a toast, whose text depends on single play being open. With
  // guest mode closed and no network the authorization scene opens in mode 0.
  const Case cases[] = {
      {"no authorization", false, false, true, true, true, "LoginScene", nullptr},
      {"authorized", true, true, true, false, true, "LoginScene", nullptr},
      {"guest mode open, online", true, false, true, true, true, "AuthorizeScene", 1},
      {"guest mode closed, offline", true, false, false, false, true, "AuthorizeScene", 0},
      {"offline guest, single play", true, false, true, false, true, "HomeScene", "当前未登录账号,只能进行单机游戏"},
      {"offline guest", true, false, true, false, false, "HomeScene", "当前未登录账号"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The application switches scenes on every run, so the lock of the previous case has to run
    // out first; otherwise this run would be refused.
    step(1);
    services_->needAuthorize = c.needAuthorize;
    services_->loginSuccess = c.loginSuccess;
    services_->youkeOpen = c.youkeOpen;
    services_->net = c.net;
    services_->singleOpen = c.singleOpen;
    app_->run();
    step(0.016f);
    auto* link = dynamic_cast<SceneBase*>(pf::Director::getInstance().getRunningScene().get());
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->getSceneName(), c.scene);
    // The detail is a number for the authorization scene and text for the home scene, so both are
    // compared as a pf::Table. For the login scene it stays null and is not checked.
    if (auto* authorize = running<AuthorizeScene>()) {
      EXPECT_EQ(pf::Table(authorize->getMode()), c.detail);
    }
    if (auto* home = running<HomeScene>()) {
      EXPECT_EQ(pf::Table(static_cast<HomeController&>(*home->getController()).getToast()), c.detail);
    }
    step(1);
  }
}

// The offline guest's toast with the online switch itself answering, as the running client asks it.
TEST_F(GameAppTest, TheOfflineGuestsToastFollowsTheOnlineSwitch) {
  testsupport::TempDir dir;
  const std::string writable = pf::FileUtils::getInstance().getWritablePath();
  // FileUtils is shared by the process, so the parameters are saved under a temporary folder and
  // the old path is put back at the end.
  pf::FileUtils::getInstance().setWritablePath(dir.str());
  // The home screen asks the manager registry's parameters.
  const std::shared_ptr<OnlineParamManager> params = gMgr().getOnlineParamManager();
  services_->needAuthorize = true;
  services_->net = false;
  // With no scripted answer, getSingleOpen falls through to the base class, which makes the saved
  // parameters decide.
  services_->singleOpen = std::nullopt;
  struct Case {
    const char* versions;
    const char* toast;
  };
  // With "0" saved, single play counts as open and the toast offers it; with "-1" the toast only
  // says that no account is logged in.
  for (const Case& c : {Case{"0", "当前未登录账号,只能进行单机游戏"}, Case{"-1", "当前未登录账号"}}) {
    SCOPED_TRACE(c.versions);
    step(1);
    params->saveParams(1, {{kConfigSingleOpen, {{"0", c.versions}}}});
    app_->run();
    step(0.016f);
    auto* home = running<HomeScene>();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(static_cast<HomeController&>(*home->getController()).getToast(), c.toast);
    step(1);
  }
  // The manager holding this test's parameters is dropped, so that a later test does not find
  // single play switched by them.
  gMgr().clearManager(kOnlineParamManagerPath);
  pf::FileUtils::getInstance().setWritablePath(writable);
}

TEST_F(GameAppTest, ReturningFromTheBackgroundHandlesTheTableAfterADelay) {
  struct Case {
    const char* name;
    bool login, single, paying;
    std::optional<int> seatStatus;
    double away;
    int connectFails, restores, aiStarts;
  };
  // At an online round, seat status 1 or 2, an absence of up to 30 s ends in a restore and a
  // longer one in a connection failure: 30 restores, 31 fails. A running payment extends the limit
  // to 45 s, and within it the robots are started again instead of a restore: 45 starts them, 46
  // fails. Single play starts the robots even after 100 s. A finished round, no round or no login
  // leads to neither a failure nor a restore.
  const Case cases[] = {
      {"31 s at an online table", true, false, false, 2, 31, 1, 0, 0},
      {"30 s at an online table", true, false, false, 2, 30, 0, 1, 0},
      {"31 s choosing void suits", true, false, false, 1, 31, 1, 0, 0},
      {"round over", true, false, false, 3, 31, 0, 0, 0},
      {"no round", true, false, false, std::nullopt, 31, 0, 0, 0},
      {"not logged in", false, false, false, 2, 31, 0, 0, 0},
      {"40 s while paying", true, false, true, 2, 40, 0, 0, 1},
      {"45 s while paying", true, false, true, 2, 45, 0, 0, 1},
      {"46 s while paying", true, false, true, 2, 46, 1, 0, 0},
      {"50 s while paying", true, false, true, 2, 50, 1, 0, 0},
      {"40 s while paying at a finished round", true, false, true, 3, 40, 0, 0, 1},
      {"single play", true, true, false, 2, 100, 0, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto& director = pf::Director::getInstance();
    *services_ = ScriptedServices{};
    resetApp();
    app_ = GameApp::create();
    services_->login = c.login;
    services_->single = c.single;
    services_->paying = c.paying;
    services_->seatStatus = c.seatStatus;
    events_.clear();

    director.enterBackground();
    EXPECT_TRUE(director.isPaused());
    EXPECT_EQ(services_->aiStops, 1);
    EXPECT_EQ(services_->payBackground, 1);
    EXPECT_EQ(app_->getOutTime(), 1000);
    // The time of leaving is noted in any case, but the login's background time only for a
    // logged-in player; otherwise it stays 0.
    EXPECT_EQ(app_->getLoginEnterBgTime(), c.login ? 1000 : 0);
    EXPECT_EQ(events_, (std::vector<std::string>{MsgManager::upperName(EVENT_PAUSE_TABLE_SEAT),
                                                 MsgManager::upperName(EVENT_PAUSE_ARENA_TICK)}));
    step(5);  // nothing runs while paused
    services_->now += c.away;
    events_.clear();

    director.enterForeground();
    EXPECT_FALSE(director.isPaused());
    EXPECT_EQ(services_->payForeground, 1);  // at once, before the delayed handling
    // The two steps add up to 0.05 s and then 0.11 s, one on each side of the delay before the
    // table is handled.
    step(0.05f);
    EXPECT_TRUE(events_.empty());
    step(0.06f);
    EXPECT_EQ(count(EVENT_SOCKET_CONNECT_FAIL), c.connectFails);
    EXPECT_EQ(services_->restores, c.restores);
    EXPECT_EQ(services_->aiStarts, c.aiStarts);
    // The index below subtracts 2 from an unsigned size, which would wrap round on a shorter list,
    // so the test must stop here if events are lacking.
    ASSERT_GE(events_.size(), 2u);
    // A connection failure may stand earlier in the list, so only the last two events are
    // compared: the foreground event and then the arena's resumption, in this order.
    EXPECT_EQ(events_[events_.size() - 2], "APP_ENTER_FOREGROUND_EVENT");
    EXPECT_EQ(events_.back(), MsgManager::upperName(EVENT_RESUME_ARENA_TICK));
  }
}

TEST_F(GameAppTest, AForegroundWithoutAPauseOnlyResumesAndPlaysMusic) {
  app_->enterScene("HomeScene", std::nullopt, "", 0);
  step(0.016f);
  // Entering the scene may already have asked for music, so the list is emptied to leave only what
  // the return asks for.
  services_->music.clear();
  // The application is called directly and was never sent to the background, so there is no
  // absence to handle: no event follows, not even the arena's resumption, and only the hall music
  // starts.
  app_->onEnterForeground();
  step(0.2f);
  EXPECT_TRUE(events_.empty());
  EXPECT_EQ(services_->music, std::vector<std::string>{"back_music/hall.mp3"});
}

TEST_F(GameAppTest, TheMigrationCheckLeavesOnlyForAnotherInstalledPackage) {
  auto record = [](pf::Table award, bool match = true) {
    return pf::Table{{"uid", 1}, {"info", {{"match", match}, {"award", std::move(award)}}}};
  };
  struct Case {
    const char* name;
    std::optional<pf::Table> record;
    bool installed;
    bool leaves;
  };
  // Leaving needs everything at once: a matching record, a channel other than the own 7, a named
  // package, and that package installed. Each row before the last breaks one of these. The channel
  // is compared by value, so the text "7" is the own channel just as the number 7 is.
  const Case cases[] = {
      {"no record", std::nullopt, true, false},
      {"no match", record({{"qianyiChannel", 9}, {"qianyiPackage", "com.other"}}, false), true, false},
      {"this very channel", record({{"qianyiChannel", 7}, {"qianyiPackage", "com.other"}}), true, false},
      {"this channel as text", record({{"qianyiChannel", "7"}, {"qianyiPackage", "com.other"}}), true, false},
      {"not installed", record({{"qianyiChannel", 9}, {"qianyiPackage", "com.other"}}), false, false},
      {"no package named", record({{"qianyiChannel", 9}}), true, false},
      {"no info", pf::Table{{"uid", 1}}, true, false},
      {"another installed package", record({{"qianyiChannel", 9}, {"qianyiPackage", "com.other"}}), true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs a director that is not already ending, since isEnding() is what shows
    // whether the application left.
    pf::Director::reset();
    resetApp();
    app_ = GameApp::create();
    services_->migration = c.record;
    services_->installed = c.installed;
    services_->opened.clear();
    app_->checkQianyi();
    EXPECT_EQ(pf::Director::getInstance().isEnding(), c.leaves);
    EXPECT_EQ(services_->opened, c.leaves ? std::vector<std::string>{"com.other://"} : std::vector<std::string>{});
  }
}

// A controller that records its toasts and pops.
struct RecordingController : ControllerBase {
  void popScene() override { ++pops; }
  void addToast(const std::string& text, double seconds) override { toasts.emplace_back(text, seconds); }
  std::vector<std::pair<std::string, double>> toasts;
  int pops = 0;
};

std::shared_ptr<RecordingController> controllerWith(const std::vector<std::string>& plists) {
  auto controller = ControllerBase::create<RecordingController>();
  // Atlases are added under texture/, but the services are later asked to remove them by their
  // bare names, so the folder is cut off on the way.
  for (const auto& plist : plists) controller->addPlist("texture/" + plist);
  return controller;
}

TEST_F(GameAppTest, TheCurrentControllerAndItsAtlases) {
  auto first = controllerWith({"a", "b", "c", "d"});
  auto second = controllerWith({"b", "x"});  // building it makes it the current one
  EXPECT_EQ(first->getWillEnterController(), second);
  EXPECT_EQ(app_->getController(), second);

  // Only atlases the next controller does not use are removed, from the last to the first: of a,
  // b, c and d, the shared b stays and d, c, a go.
  app_->removeOldSpriteFrames(first, second);
  EXPECT_EQ(services_->removedPlists, (std::vector<std::string>{"d", "c", "a"}));
  // Without a next controller nothing is removed, so the count stays at the 3 from the call
  // before.
  app_->removeOldSpriteFrames(first, nullptr);
  EXPECT_EQ(services_->removedPlists.size(), 3u);

  app_->popScene();
  EXPECT_EQ(second->pops, 1);

  // A controller that is gone gives way to the running scene's.
  second.reset();
  app_->enterScene("LoginScene", std::nullopt, "", 0);
  step(0.016f);
  EXPECT_EQ(app_->getController(), running<LoginScene>()->getController());
}

TEST_F(GameAppTest, PopSceneGoesBackThroughTheHistory) {
  app_->enterScene("HomeScene", std::nullopt, "", 0);
  step(0.016f);
  app_->enterScene("LoginScene", std::nullopt, "", 0);
  step(0.016f);
  EXPECT_EQ(SceneProtocal::getSceneHistory(), (std::vector<std::string>{"HomeScene", "LoginScene"}));
  // Going back removes the last name from the history instead of adding HomeScene a second time.
  // The step of 0.6 s covers a switch that takes the usual half second.
  app_->popScene();
  step(0.6f);
  EXPECT_NE(running<HomeScene>(), nullptr);
  EXPECT_EQ(SceneProtocal::getSceneHistory(), std::vector<std::string>{"HomeScene"});
}

TEST_F(GameAppTest, ADayChangeIsAnnouncedOnlyWithAProfile) {
  // The controller is held for the whole test, so that the announcement has a current controller
  // to put its toast on.
  auto controller = controllerWith({});
  struct Case {
    bool userData, sameDay;
    int changes;
  };
  // Both conditions are needed. Without user data, a different day is passed over; with it, the
  // same day changes nothing; only the last case gives one event and one toast.
  for (const Case& c : {Case{false, false, 0}, Case{true, true, 0}, Case{true, false, 1}}) {
    events_.clear();
    controller->toasts.clear();
    services_->userData = c.userData;
    services_->sameDay = c.sameDay;
    app_->checkIsSameDay();
    EXPECT_EQ(count(EVENT_CHANGE_DAY), c.changes);
    EXPECT_EQ(controller->toasts.size(), static_cast<std::size_t>(c.changes));
  }
  // The toast of the last case must stay for 10 seconds. An empty list yields 0.0 and fails the
  // comparison instead of being indexed.
  EXPECT_EQ(controller->toasts.empty() ? 0.0 : controller->toasts[0].second, 10.0);
}

TEST_F(GameAppTest, PlatformTypeIsOneOnlyOnAndroidAndIsKept) {
  for (auto [platform, type] : {std::pair{0, "2"}, std::pair{1, "1"}, std::pair{2, "2"}}) {
    // The answer is kept by the application, so each platform needs a new one.
    resetApp();
    app_ = GameApp::create();
    services_->platform = platform;
    EXPECT_EQ(app_->getOSPlatformType(), type);
    // For 0 and 1 this swaps in the platform with the other answer, and 2 becomes -1. The type
    // must stay what the first question gave.
    services_->platform = 1 - platform;
    EXPECT_EQ(app_->getOSPlatformType(), type);
  }
}

}  // namespace
}  // namespace mj
