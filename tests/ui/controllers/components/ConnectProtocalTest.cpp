/*
 * Checks how a screen answers a lost connection, a failed login or a changed network, through
 * retries, error dialogs, toasts and the connecting indicator. The fixture puts a screen on a
 * running scene against a loopback server, and tests then drop the connection, post bus events or
 * call the screen directly. Outcomes are read from the login manager's retry state and from the
 * screen's open dialogs and indicator. A test must call show() before it posts events or uses the
 * helpers that read the screen, because the handlers are registered on entry and the screen
 * pointer is null until then.
 */
#include "ui/controllers/components/ConnectProtocal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/AppServices.h"
#include "app/GameApp.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/EventConfig.h"
#include "ui/controllers/ControllerBase.h"
#include "ui/controllers/ScreenContents.h"
#include "services/models/user/UserData.h"
#include "services/models/user/UserManager.h"
#include "services/network/ProtoConfig.h"
#include "services/models/login/LoginFixture.h"
#include "ui/uikit/ToastNode.h"
#include "services/utils/NetworkManager.h"
#include "ui/views/LoginFailReceiver.h"
#include "platform/engine/Scene.h"

namespace mj {
namespace {

using testsupport::BusRecorder;
using testsupport::LoopbackGameServer;

// A screen of that class name.
struct Screen : ControllerBase {
  explicit Screen(std::string className = "HomeController") : ControllerBase(std::move(className)) {}
};
// Differs from the default screen only in its class name, which is what sets the home cases apart
// from the other-screen case in the table of checks below.
struct StoreScreen : Screen {
  StoreScreen() : Screen("StoreController") {}
};

// The services of a device whose single play may be switched off.
struct SingleSwitch : AppServices {
  // Read at each call, so a test can flip it after the services have been installed.
  bool singleOpen = true;
  bool getSingleOpen() override { return singleOpen; }
};

// The switch-account dialog as far as a failed login reaches it.
struct SwitchAccountDialog : AlertLayerBase, LoginFailReceiver {
  // The dialog is built directly and pushed, not opened from the configuration by number, so it
  // has to give itself the id it is recognised by.
  SwitchAccountDialog() { setId(AlertId::kSwitchAccount); }
  void loginFail(int code) override { codes.push_back(code); }
  std::vector<int> codes;
};

// A logged-in player on a screen, against the loopback game server.
class ConnectProtocalTest : public fixture::LoginFixture {
 protected:
  void SetUp() override {
    LoginFixture::SetUp();
    services = std::make_shared<SingleSwitch>();
    // Installed before the application is created, so that creation already finds these services.
    setAppServices(services);
    application = GameApp::create();
  }
  void TearDown() override {
    // The scene holds the screen as well, so dropping the fixture's pointer alone would not take
    // it off. It leaves while the application and the services are still in place, and those go
    // afterwards.
    if (screen) screen->removeFromParent();
    screen.reset();
    scene.reset();
    application.reset();
    resetApp();
    setAppServices(nullptr);
    // Drops the network status a test may have set, so it does not carry over into the next test.
    NetworkManager::reset();
    LoginFixture::TearDown();
  }

  // Shows the screen on a running scene; its entry registers its bus handlers.
  template <class Kind = Screen>
  void show(bool autoLogin = true) {
    // A second call swaps the screen but keeps the scene, so one test can show several screens in
    // turn.
    if (screen) screen->removeFromParent();
    if (!scene) {
      scene = pf::Scene::create();
      pf::Director::getInstance().runWithScene(scene);
      // One tiny frame lets the director make the scene the running one, so that a screen added
      // below enters at once.
      pf::Director::getInstance().mainLoopStep(0.001f);
    }
    screen = ControllerBase::create<Kind>();
    // Set before the screen is added, so that it already holds when the screen enters.
    screen->setEnableAutoLogin(autoLogin);
    scene->addChild(screen);
  }
  void logIn() {
    ASSERT_TRUE(login().quickLoginRegister().ok);
    ASSERT_TRUE(loggedIn());
  }
  std::vector<std::string> toasts() const { return testsupport::toastTexts(*screen); }
  std::vector<int> dialogIds() const { return testsupport::openDialogIds(*screen); }
  // The error text of the one open dialog, which must be a network-error dialog of that number.
  std::string networkErrorText(int id) const {
    const auto& open = screen->getAlertRootLayer()->getAlertArr();
    // A mismatch comes back as text instead of failing here, so the caller's comparison shows what
    // was found. Two open dialogs give "(2 dialogs)", and a single dialog with another id gives
    // "(1 dialogs)".
    if (open.size() != 1 || open[0]->getId() != id) return "(" + std::to_string(open.size()) + " dialogs)";
    auto* dialog = dynamic_cast<NormalAlertLayer*>(open[0].get());
    return dialog ? dialog->getFields().value("errorMsg", std::string()) : std::string("(no text dialog)");
  }
  // A whole frame (timers and actions) after giving the loopback traffic a moment.
  void frame(float dt) {
    for (int i = 0; i < 3; ++i) server->poll(1);
    pf::Director::getInstance().mainLoopStep(dt);
    // Polls once more without waiting, so the server takes in what the frame itself has just sent.
    server->poll(0);
  }
  const LoadingLayerPtr& indicator() const { return screen->getLoadingRootLayer()->getLoadingLayer(); }
  // The state after giving up or refusing: no retries allowed, none counted and no timeout
  // pending. All three matter, since a leftover timer could still fire later.
  bool budgetCleared() {
    return login().getMaxReconnectCount() == 0 && login().getReconnectCount() == 0 &&
           !login().hasTimeoutHandle();
  }

  std::shared_ptr<SingleSwitch> services;
  std::shared_ptr<GameApp> application;
  pf::ScenePtr scene;
  ControllerBasePtr screen;
};

TEST_F(ConnectProtocalTest, ACloseWhileLoggedInRetriesTwiceThenGivesUp) {
  logIn();
  show();
  BusRecorder failures({EVENT_SOCKET_CONNECT_FAIL});
  // The server stops listening before it drops the client, so no retry can get through. The two
  // failures counted below are therefore the two retries.
  server->stopListening();
  server->closeClient();
  // The login manager hears each failure first, so each retry finds no attempt under way.
  ASSERT_TRUE(stepUntil([&] { return failures.events.size() == 2 && budgetCleared(); }, 0.25f, 200));
  // Twenty more seconds would bring out a third attempt if one were still scheduled. The count has
  // to stay at two.
  step(20);
  EXPECT_EQ(failures.events.size(), 2u);
  EXPECT_FALSE(login().getIsLogining());
  EXPECT_FALSE(login().getIsLogin());
  EXPECT_EQ(indicator(), nullptr);
  EXPECT_EQ(networkErrorText(AlertId::kNetworkError), "长连接失败");
}

TEST_F(ConnectProtocalTest, AScreenWithoutAutomaticLoginDoesNotRetry) {
  for (const bool showsDialog : {true, false}) {
    SCOPED_TRACE(showsDialog);
    // The pass before ended logged out and perhaps with a dialog open, so each one starts from a
    // fresh device and logs in again.
    freshDevice();
    logIn();
    show(false);
    screen->setNeedShowNetworkError(showsDialog);
    BusRecorder failures({EVENT_SOCKET_CONNECT_FAIL});
    server->stopListening();
    server->closeClient();
    ASSERT_TRUE(stepUntil([&] { return !login().getIsLogin(); }, 0.25f, 200));
    step(5);
    // No connect failure on the bus means no attempt was made at all, as the server is not
    // listening and an attempt would have failed.
    EXPECT_TRUE(failures.events.empty());
    EXPECT_TRUE(budgetCleared());
    EXPECT_FALSE(login().getIsLogining());
    if (showsDialog) {
      EXPECT_EQ(networkErrorText(AlertId::kNetworkError), "场景不自动重连");
    } else {
      EXPECT_TRUE(dialogIds().empty());
    }
  }
}

// Four different events end in the same dialog when no retry budget has been set, told apart only
// by the error text. None of them may start a login, so the server must see no connect entry.
TEST_F(ConnectProtocalTest, FailuresWithoutABudgetGoStraightToTheDialog) {
  struct Case {
    const char* event;
    pf::Table payload;
    const char* reason;
  };
  const Case cases[] = {
      {EVENT_SOCKET_CLOSE, {{"isLogin", false}}, "非重连逻辑"},
      {EVENT_SOCKET_CONNECT_FAIL, pf::Table::object(), "长连接失败"},
      {EVENT_HTTP_REQUEST_FAIL, {{"code", 0}, {"needDisconnect", true}}, "http请求失败"},
      {EVENT_RECONNECT_TIMEOUT, pf::Table(), "重新连接超时"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    freshDevice();
    show();
    // Put up by hand, so that its absence below shows that the failure took it down.
    screen->getLoadingRootLayer()->showNetworkLoading("加载中", 0);
    sendMsg(c.event, c.payload);
    step(1);
    EXPECT_EQ(networkErrorText(AlertId::kNetworkError), c.reason);
    EXPECT_EQ(indicator(), nullptr);
    EXPECT_FALSE(login().getIsLogining());
    EXPECT_TRUE(server->receivedNamed(REQUEST_CONNECT_ENTRY).empty());
  }
}

// While an attempt is under way the check only shows the indicator. Otherwise the home screen gets
// a toast when offline and a dialog when online, and whether single play is open picks the wording
// or the dialog number. Another screen gets a dialog of its own even when offline.
TEST_F(ConnectProtocalTest, TheCheckBeforeAServerActionSaysWhyItFails) {
  struct Case {
    const char* name;
    bool home, logining, singleOpen;
    // The status is 0 in the offline cases and 1 in the online ones. The logged-in case passes
    // with 0 as well, so being logged in is enough.
    int network;
    bool passes;
    std::vector<std::string> toasts;
    bool indicator;
    int dialog;  // the network-error dialog's number, 0 for none
  };
  const Case cases[] = {
      {"logged in", true, false, true, 0, true, {}, false, 0},
      {"logging in", true, true, true, 1, false, {}, true, 0},
      {"home offline", true, false, true, 0, false, {"当前未连接网络或网络异常，可先去单机挑战一下哦"}, false, 0},
      {"home offline, no single play", true, false, false, 0, false, {"当前未连接网络或网络异常"}, false, 0},
      {"home online", true, false, true, 1, false, {}, false, AlertId::kNetworkError},
      {"home online, no single play", true, false, false, 1, false, {}, false, AlertId::kNetworkErrorNoSingle},
      {"other screen offline", false, false, true, 0, false, {}, false, AlertId::kNetworkErrorNoHome},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    freshDevice();
    services->singleOpen = c.singleOpen;
    // The expected result also decides the set-up: the one case that passes is the one that is
    // logged in.
    if (c.passes) logIn();
    login().setIsLogining(c.logining);
    // A budget of 2 is set by hand so that clearing it can be seen. A refusal must bring it to 0,
    // while a running attempt must keep its 2.
    login().setMaxReconnectCount(2);
    NetworkManager::getInstance().setNetStatus(c.network);
    if (c.home) {
      show<Screen>();
    } else {
      show<StoreScreen>();
    }
    EXPECT_EQ(screen->checkNetword(), c.passes);
    EXPECT_EQ(toasts(), c.toasts);
    EXPECT_EQ(indicator() != nullptr, c.indicator);
    if (c.indicator) {
      EXPECT_EQ(indicator()->getHintLabel()->getString(), "正在连接服务器...");
      EXPECT_EQ(login().getMaxReconnectCount(), 2);
    } else if (!c.passes) {
      EXPECT_TRUE(budgetCleared());
    }
    if (c.dialog) {
      EXPECT_EQ(networkErrorText(c.dialog), "检测网络错误");
    } else {
      EXPECT_TRUE(dialogIds().empty());
    }
  }
}

TEST_F(ConnectProtocalTest, TheConnectingIndicatorGivesUpAfter15Seconds) {
  logIn();
  show();
  // The server holds back its answer to the connect entry, so the attempt neither succeeds nor
  // fails and only the timeout can end it.
  server->setMode(REQUEST_CONNECT_ENTRY, LoopbackGameServer::Mode::Hold);
  login().closeConnect();
  step(1.5f);
  screen->loginAgain();
  ASSERT_NE(indicator(), nullptr);
  EXPECT_EQ(indicator()->getHintLabel()->getString(), "正在连接服务器...");
  const double shown = now();
  while (now() - shown < 14.75) frame(0.25f);
  // The limit is checked from both sides in frames of a quarter second: the indicator is still up
  // at 14.75 s and gone by 15.25 s.
  EXPECT_NE(indicator(), nullptr);
  while (now() - shown < 15.25) frame(0.25f);
  EXPECT_EQ(indicator(), nullptr);
  EXPECT_TRUE(budgetCleared());
  EXPECT_EQ(networkErrorText(AlertId::kNetworkError), "重新连接超时");
}

TEST_F(ConnectProtocalTest, TheOwnRetryWhileAnAttemptRunsDoesNothing) {
  logIn();
  show();
  login().setIsLogining(true);
  // The entries are counted beforehand because logging in may already have sent some. Only a new
  // one would mean that the retry went ahead.
  const auto entries = server->receivedNamed(REQUEST_CONNECT_ENTRY).size();
  screen->loginAgain();
  step(2);
  EXPECT_EQ(indicator(), nullptr);
  EXPECT_EQ(server->receivedNamed(REQUEST_CONNECT_ENTRY).size(), entries);
}

TEST_F(ConnectProtocalTest, ANetworkChangeReplacesAnOpenNetworkErrorDialogWithTheIndicator) {
  logIn();
  show();
  // The retry finds no gate yet: it stays counted and under way while the dialog gives way.
  server->stopListening();
  AlertRootLayer& alerts = *screen->getAlertRootLayer();
  ASSERT_NE(alerts.addAlertLayerWithConfig(AlertId::kNetworkError), nullptr);
  // Opened while the network-error dialog is up, so it went under it: the retry leaves it open.
  ASSERT_NE(alerts.addAlertLayerWithConfig(AlertId::kExit1), nullptr);
  login().closeConnect();
  sendMsg(EVENT_NETWORK_STATUS_CHANGE, pf::Table{{"status", kNetworkStatusReachableViaWiFi}});
  // The network-error dialog goes and the exit dialog stays, so the retry removes one particular
  // dialog and does not clear the whole stack.
  step(1);
  EXPECT_EQ(dialogIds(), std::vector<int>{AlertId::kExit1});
  ASSERT_NE(indicator(), nullptr);
  EXPECT_TRUE(login().getIsLogining());
  // One retry is counted and its timeout is pending, so the attempt is still running and has not
  // been given up.
  EXPECT_EQ(login().getReconnectCount(), 1);
  EXPECT_TRUE(login().hasTimeoutHandle());
}

TEST_F(ConnectProtocalTest, AFailedLoginUnderTheSwitchAccountDialogGoesToThatDialog) {
  show();
  auto dialog = std::make_shared<SwitchAccountDialog>();
  screen->getAlertRootLayer()->pushAlertLayer(dialog);
  // Set by hand to show that failures handed to the dialog leave the budget alone. It is still 2
  // at the end.
  login().setMaxReconnectCount(2);
  sendMsg(EVENT_HTTP_REQUEST_FAIL, pf::Table{{"code", 1010}, {"needDisconnect", true}});
  sendMsg(EVENT_HTTP_REQUEST_FAIL, pf::Table{{"needDisconnect", false}});
  // The first failure passes on its code 1010, and the second, which carries none, arrives as 0.
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(dialog->codes, (std::vector<int>{1010, 0}));
  EXPECT_EQ(dialogIds(), std::vector<int>{AlertId::kSwitchAccount});
  EXPECT_EQ(login().getMaxReconnectCount(), 2);
}

}  // namespace
}  // namespace mj

namespace mj {
namespace {

// The check passes in both halves. Without a profile it also sends one request for it, and with
// one it sends nothing more, so the count stays at one above the start.
TEST_F(ConnectProtocalTest, APassingCheckWithoutAProfileAsksForIt) {
  logIn();
  show();
  // A few frames let requests from the login and the screen's entry reach the server first, so
  // they fall into the starting count.
  for (int i = 0; i < 5; ++i) frame(0.05f);
  gMgr().getUserManager()->setUserData(nullptr);
  const std::size_t before = server->receivedNamed(REQUEST_USER_SELF_INFO).size();
  EXPECT_TRUE(screen->checkNetword());
  frame(0.05f);
  EXPECT_EQ(server->receivedNamed(REQUEST_USER_SELF_INFO).size(), before + 1);
  gMgr().getUserManager()->setUserData(std::make_shared<UserData>(pf::Table{{"uid", 78}}));
  EXPECT_TRUE(screen->checkNetword());
  frame(0.05f);
  EXPECT_EQ(server->receivedNamed(REQUEST_USER_SELF_INFO).size(), before + 1);
}

}  // namespace
}  // namespace mj
