#include "ui/controllers/LoginController.h"
#include "ui/controllers/ControllerContext.h"

#include <gtest/gtest.h>

#include "services/configs/EventConfig.h"
#include "ui/controllers/LoginScreenFixture.h"
#include "services/models/arena/ArenaManager.h"
#include "services/network/BuildConfig.h"
#include "services/network/NetCode.h"
#include "services/network/ProtoConfig.h"
#include "services/utils/MsgManager.h"
#include "ui/views/login/LoginSceneRootLayer.h"
#include "support/Screenshot.h"

namespace mj {
namespace {

using fixture::LoginScreenFixture;
using Mode = testsupport::LoopbackGameServer::Mode;

class LoginScreen : public LoginScreenFixture {
 protected:
  // The login waits at its registration, so only the events a test sends decide.
  void holdRegistration() { server->setMode(REQUEST_USER_REGISER, Mode::Hold); }
  bool onHome() { return running<HomeScene>() != nullptr; }
  static pf::Table failure(int code, const char* toast = LoginController::kSingleOnlyToast) {
    return {{"failedCode", code}, {"toast", toast}};
  }
};

// Every failing step of the chain ends on the home screen with its code; answers that let the login
// go on keep the screen. The switch comes 0.21 s after the event, the bar full by then.
TEST_F(LoginScreen, EachFailureOfTheChainEndsOnHomeWithItsCodeAndTheToast) {
  struct Case {
    const char* event;
    pf::Table payload;
    std::optional<int> code;  // none: the login goes on
    bool singleOpen = true;
  };
  const std::vector<Case> cases = {
      {"didResponseRegiser", {{"code", NetCode::OK}}, std::nullopt},
      {"didResponseRegiser", {{"code", NetCode::USR::ALREADY_REGISTER}}, std::nullopt},
      {"didResponseRegiser", {{"code", 500}}, 1},
      {"didResponseLogin", {{"code", NetCode::OK}}, std::nullopt},
      {"didResponseLogin", pf::Table(), 2},  // no payload is no success
      {"responseSocketEntry", {{"code", NetCode::OK}}, std::nullopt},
      {"responseSocketEntry", {{"code", 4001}}, 3},
      {EVENT_SOCKET_CLOSE, {{"isLogin", false}}, 4},
      {EVENT_SOCKET_CONNECT_FAIL, pf::Table(), 5},
      {EVENT_HTTP_REQUEST_FAIL, {{"code", 0}}, 6},
      {EVENT_NETWORK_STATUS_CHANGE, pf::Table(), 7},
      {"didResponseSelfInfo", {{"code", 500}}, 8},
      {"didResponseSelfInfo", {{"code", 500}}, 8, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.event) + " " + c.payload.dump());
    freshDevice();
    services->singleOpen = c.singleOpen;
    holdRegistration();
    enterLogin();
    frames(0.5);
    sendMsg(c.event, c.payload);
    frames(0.2);
    if (!c.code) {
      EXPECT_NE(loginController(), nullptr);
      frames(0.5);
      EXPECT_NE(loginController(), nullptr);
      EXPECT_TRUE(homeRecords.empty());
      continue;
    }
    EXPECT_FLOAT_EQ(barPercent(), 100);
    EXPECT_TRUE(homeRecords.empty()) << "the switch waits 0.21 s";
    // Nothing of the reconnect: no network-error dialog, no connecting indicator.
    EXPECT_EQ(loginController()->getAlertCount(), 0);
    EXPECT_EQ(loginController()->getLoadingRootLayer()->getLoadingLayer(), nullptr);
    frames(0.05);
    ASSERT_EQ(homeRecords.size(), 1u);
    EXPECT_EQ(homeRecords[0], failure(*c.code, c.singleOpen ? LoginController::kSingleOnlyToast
                                                            : LoginController::kNotLoggedInToast));
  }
}

TEST_F(LoginScreen, TheBarMovesTo40PercentIn2SecondsThen95AndASilentServerEndsWithCode0) {
  holdRegistration();
  enterLogin();
  EXPECT_LT(barPercent(), 5);
  frames(1);
  EXPECT_NEAR(barPercent(), 20, 2);
  frames(1);
  EXPECT_NEAR(barPercent(), 40, 1);
  const pf::Image shot = testsupport::screenshot("login_bar_at_2s");
  ASSERT_EQ(shot.width(), 1138);
  ASSERT_EQ(shot.height(), 640);
  // The filled part of the bar differs from its empty track.
  const pf::Node& bar = *loginController()->getLoginRootLayer()->getLoadingBackground()->getProgressPanel();
  const pf::Vec2 barOrigin = bar.convertToWorldSpace(pf::Vec2());
  const int y = shot.height() - 1 - static_cast<int>(barOrigin.y + bar.getContentSize().height / 2);
  const int left = static_cast<int>(barOrigin.x);
  ASSERT_EQ(bar.getContentSize().width, 800);
  EXPECT_NE(shot.pixel(left + 100, y), shot.pixel(left + 600, y));
  EXPECT_EQ(shot.pixel(left + 500, y), shot.pixel(left + 700, y));

  frames(12.9);
  EXPECT_NEAR(barPercent(), 95, 1.5);
  EXPECT_TRUE(homeRecords.empty());
  frames(0.25);  // about 15.17 s
  EXPECT_TRUE(homeRecords.empty());
  frames(0.1);
  ASSERT_EQ(homeRecords.size(), 1u);
  EXPECT_EQ(homeRecords[0], failure(LoginController::kTimeOut));
  ASSERT_TRUE(framesUntil([&] { return onHome(); }));
  frames(1);
  EXPECT_EQ(SceneProtocal::getSceneHistory(), std::vector<std::string>{"HomeScene"});
  // The toast came, so the failure dialog does not.
  ControllerBase& home = *currentController();
  EXPECT_EQ(home.getToastRootLayer()->getStackNode()->getChildrenCount(), 1u);
  EXPECT_EQ(home.getAlertCount(), 0);
  ASSERT_EQ(sent(REQUEST_USER_REGISER).size(), 1u);
}

// The last end event within the 0.21 s decides: the own information after the limit still wins.
TEST_F(LoginScreen, TheOwnInformationWithin021SecondsAfterTheLimitTurnsTheEndIntoASuccess) {
  holdRegistration();
  enterLogin();
  frames(15.05);
  sendMsg("didResponseSelfInfo", pf::Table{{"code", NetCode::OK}});
  frames(0.5);
  ASSERT_EQ(homeRecords.size(), 1u);
  EXPECT_TRUE(homeRecords[0].is_null()) << homeRecords[0].dump();
}

TEST_F(LoginScreen, AFreshDeviceRegistersAndReachesHomeLoggedInAndTheNextStartLogsIn) {
  enterLogin();
  ASSERT_TRUE(framesUntil([&] { return onHome(); }));
  ASSERT_EQ(homeRecords.size(), 1u);
  EXPECT_TRUE(homeRecords[0].is_null()) << "no failure, no toast";
  EXPECT_TRUE(login().getIsLogin());
  EXPECT_EQ(SceneProtocal::getSceneHistory(), std::vector<std::string>{"HomeScene"});
  EXPECT_EQ(sent(REQUEST_USER_REGISER).size(), 1u);
  EXPECT_TRUE(sent(REQUEST_USER_LOGIN).empty());

  // The next start: the stored account logs in.
  app_.reset();
  resetApp();
  restartDevice();
  SceneProtocal::reset();
  homeRecords.clear();
  app_ = GameApp::create();
  enterLogin();
  ASSERT_TRUE(framesUntil([&] { return onHome(); }));
  EXPECT_TRUE(homeRecords[0].is_null());
  ASSERT_EQ(sent(REQUEST_USER_LOGIN).size(), 1u);
  EXPECT_EQ(sent(REQUEST_USER_LOGIN)[0]["uid"], kNewUid);
  EXPECT_EQ(sent(REQUEST_USER_REGISER).size(), 1u);
}

TEST_F(LoginScreen, AFailingLoginServerEndsWithCode6) {
  server->setHttpStatus(kLoginHost1, 500);
  server->setHttpStatus(kLoginHost2, 500);
  enterLogin();
  ASSERT_TRUE(framesUntil([&] { return !homeRecords.empty(); }));
  EXPECT_EQ(homeRecords[0], failure(LoginController::kHttpRequestFailed));
  EXPECT_LT(now(), 3) << "no wait for the limit";
}

// Without configured servers the login ends at once with code 0 and nothing is sent.
TEST_F(LoginScreen, WithTheShippedSettingsNothingIsSentAndHomeOpensOfflineWithTheToast) {
  resetBuildConfig();
  ASSERT_FALSE(buildConfig().isConfigured());
  enterLogin();
  ASSERT_NE(loginController(), nullptr);
  frames(0.3);
  ASSERT_EQ(homeRecords.size(), 1u);
  EXPECT_EQ(homeRecords[0], failure(LoginController::kTimeOut));
  EXPECT_TRUE(server->received().empty());
  ASSERT_TRUE(framesUntil([&] { return onHome(); }));
  // Single play is reachable from there, once the switch is over.
  frames(1);
  EXPECT_EQ(SceneProtocal::getSceneHistory(), std::vector<std::string>{"HomeScene"});
  currentController()->doEventAction(6);
  ASSERT_TRUE(framesUntil([&] { return running<SceneBase>()->getSceneName() == "RoomScene"; }));
}

TEST_F(LoginScreen, TheBackKeyDoesNothingAndLeavingCancelsTheLimit) {
  holdRegistration();
  enterLogin();
  frames(0.5);
  loginController()->didClickedBackKey();
  frames(0.5);
  EXPECT_NE(loginController(), nullptr);
  EXPECT_EQ(loginController()->getAlertCount(), 0);
  // Another screen takes over before the limit: no late switch follows it.
  ASSERT_TRUE(app_->enterScene("BagScene", std::nullopt, "", 0));
  frames(16);
  EXPECT_TRUE(homeRecords.empty());
}

// A player of an arena team goes back to it (a room is always chosen, the default one at first);
// a player without a team goes home.
TEST_F(LoginScreen, AnArenaTeamMemberAsksToReEnterTheTeam) {
  for (bool inTeam : {false, true}) {
    SCOPED_TRACE(inTeam);
    freshDevice();
    holdRegistration();
    enterLogin();
    ArenaManager& arena = *gMgr().getArenaManager();
    if (inTeam) arena.setArenaTeamId(std::string("team-7"));
    arena.setSelectedRoomId(5011);
    sendMsg("didResponseSelfInfo", pf::Table{{"code", NetCode::OK}});
    frames(0.5);
    EXPECT_EQ(homeRecords.size(), inTeam ? 0u : 1u);
    EXPECT_EQ(logText().find("ArenaManager:requestArenaEnterTeam") != std::string::npos, inTeam);
  }
}

}  // namespace
}  // namespace mj
