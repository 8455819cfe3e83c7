/*
 * These tests run the authorization screen against a fake native layer. The bridge lists the types
 * on offer, the screen builds its buttons from them, and the bridge records the automatic entries
 * and logins asked of it. The tests then play the channel's answer by sending e_auth_finished or
 * e_auth_exit, and look at the toast, the stored type and the scene running afterwards. The types
 * must be set before the screen is entered.
 */
#include "ui/scenes/AuthorizeScene.h"

#include <gtest/gtest.h>

#include "services/ManagerRegistry.h"
#include "services/configs/UmengConfig.h"
#include "services/configs/VKEventKeyConfig.h"
#include "ui/controllers/ScreenContents.h"
#include "services/models/authorize/AuthorizeManager.h"
#include "ui/scenes/SceneFixture.h"
#include "services/utils/AppMiddleManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/MsgManager.h"
#include "services/utils/OnlineParamManager.h"
#include "services/utils/UserDefaultManager.h"
#include "services/utils/VKData.h"
#include "support/ResourcePaths.h"
#include "support/Screenshot.h"
#include "support/Tap.h"

namespace mj {
namespace {

using testsupport::tap;

// A phone's native layer with a channel SDK: it offers the types the test sets, starts every
// automatic authorization it is asked for and keeps the logins asked.
class ChannelBridge : public AppMiddleManager {
 public:
  int getPlatform() override { return kPlatformAndroid; }
  std::vector<int> app_authorizeTypeList() override { return types; }
  void app_authorizeLoginWithType(int type) override { loginsAsked.push_back(type); }
  // The type is recorded even when startsAutomatic is false, so a refused attempt still shows in
  // entriesAsked.
  bool app_authorizeDidEnterScene(int type) override {
    entriesAsked.push_back(type);
    return startsAutomatic;
  }
  std::vector<int> types;
  bool startsAutomatic = true;
  std::vector<int> loginsAsked, entriesAsked;
};

class AuthorizeSceneTest : public fixture::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    testsupport::useSourceResources();
    auto bridge = std::make_unique<ChannelBridge>();
    // Ownership moves to setAppMiddleMgr below, so this plain pointer is good just while the
    // bridge stays installed.
    bridge_ = bridge.get();
    setAppMiddleMgr(std::move(bridge));
    gMgr().getUserDefaultManager();
    AuthorizeScene::resetFirstEnter();
    statistics_->startSendEventScheduler();
    // Cleared last, so began() sees the events of the test itself and none from the setup.
    statistics_->clearAllEvent();
  }
  void TearDown() override {
    // The first-entry mark is static and outlives the scene, so it is reset here as well as in
    // SetUp to keep it from reaching later tests.
    AuthorizeScene::resetFirstEnter();
    SceneFixture::TearDown();
  }
  void setGuestLogin(bool on) {
    gMgr().getOnlineParamManager();
    VKData()[kOpenTestConfig] = true;
    // Replaces the whole table, so the guest switch is the one entry in it.
    VKData()[kTestConfig] = {{kConfigAuthorizeYoukeOpen, on}};
  }
  // Settling runs 80 frames of 1/64 second, 1.25 seconds in all, so the entry is over before the
  // test looks. The reference is to the scene running at that moment and must be taken again after
  // a switch. The entered scene must still be running, or the null result is dereferenced.
  AuthorizeScene& enterAuthorize(int mode) {
    enter("AuthorizeScene", {{"mode", mode}});
    settle();
    return *running<AuthorizeScene>();
  }
  // Each button carries its authorization type as its tag, in the order of the row.
  std::vector<int> buttonTypes() {
    std::vector<int> types;
    for (const auto& button : running<AuthorizeScene>()->getButtons()) types.push_back(button->getTag());
    return types;
  }
  // The texts of the authorization events, without the gold in front.
  std::vector<std::string> began() const {
    std::vector<std::string> texts;
    for (const auto& event : statistics_->getAllEvent()) {
      // Cuts the label after its first semicolon, so "120;点击_5" gives "点击_5". Without a semicolon,
      // npos plus one wraps to 0 and the whole label is kept.
      if (event.id == kLEAuthorizeBegan) texts.push_back(event.label.substr(event.label.find(';') + 1));
    }
    return texts;
  }
  // The answer is for type 5, so a test using this must offer that type.
  static void result(int code, const std::string& text = "") {
    sendMsg("e_auth_finished", pf::Table{{"code", code}, {"msg", text}, {"authorizeType", 5}});
  }

  ChannelBridge* bridge_ = nullptr;
};

TEST_F(AuthorizeSceneTest, OneButtonPerOfferedTypeAndTheGuestButtonWhenNoneIsLeft) {
  setGuestLogin(false);
  struct Case {
    std::vector<int> native;
    std::vector<int> buttons;
  };
  // With the guest switch off, type 0 is dropped while another type is left, so {0, 5} gives {5}.
  // With nothing else to show, even for an empty list, the guest button appears.
  const Case cases[] = {{{0, 5}, {5}}, {{0}, {0}}, {{}, {0}}};
  for (const Case& c : cases) {
    bridge_->types = c.native;
    enterAuthorize(0);
    EXPECT_EQ(buttonTypes(), c.buttons);
    step(1);
  }
}

TEST_F(AuthorizeSceneTest, ButtonsStandInOneCentredRowWithTheGapOfTheirCount) {
  EXPECT_EQ(AuthorizeScene::buttonGap(1), 0);
  EXPECT_EQ(AuthorizeScene::buttonGap(4), 244);
  EXPECT_EQ(AuthorizeScene::buttonGap(6), 244) << "five or more keep the gap of four";
  struct Case {
    std::vector<int> types;
    float gap;
    const char* shot;
  };
  // Two buttons stand 187 either side of the middle. Three stand at the middle and 284 either side
  // of it.
  const Case cases[] = {{{0, 5}, 374, "authorize_two_buttons"}, {{0, 3, 5}, 284, "authorize_three_buttons"}};
  for (const Case& c : cases) {
    bridge_->types = c.types;
    bridge_->startsAutomatic = false;
    AuthorizeScene& scene = enterAuthorize(1);
    const auto& buttons = scene.getButtons();
    ASSERT_EQ(buttons.size(), c.types.size());
    for (std::size_t i = 1; i < buttons.size(); ++i) {
      EXPECT_FLOAT_EQ(buttons[i]->getPositionX() - buttons[i - 1]->getPositionX(), c.gap);
    }
    // The mean of the two end buttons is the centre of the row for odd and even counts alike.
    const float middle = (buttons.front()->getPositionX() + buttons.back()->getPositionX()) / 2;
    EXPECT_FLOAT_EQ(middle, buttons.front()->getParent()->getContentSize().width / 2);
    testsupport::screenshot(c.shot);
    step(1);
  }
}

TEST_F(AuthorizeSceneTest, OnlyTheFirstAutomaticAuthorizationOfTheRunIsMarkedAsTheStart) {
  bridge_->types = {0, 5};
  // The automatic authorization takes the last successful type, which is why 5 is asked for below
  // although 0 is offered first.
  gMgr().getAuthorizeManager()->setLastSuccessType(5);
  enterAuthorize(1);
  // Leaving for another screen makes the second entry build a new scene, so just the static mark
  // can tell the two entries apart.
  enter("StoreScene");
  settle();
  enterAuthorize(1);
  EXPECT_EQ(bridge_->entriesAsked, (std::vector<int>{5, 5}));
  EXPECT_EQ(began(), (std::vector<std::string>{"启动_自动授权_5", "自动授权_5"}));
}

TEST_F(AuthorizeSceneTest, TheGuestButtonGoesStraightToTheLoginScene) {
  bridge_->types = {0, 5};
  bridge_->startsAutomatic = false;
  AuthorizeScene& scene = enterAuthorize(0);
  tap(*scene.getButtons().front());
  // One short frame carries out the switch. A longer run would let the login screen go home by
  // itself, as no server is configured.
  step(0.016f);
  EXPECT_FALSE(pf::Director::getInstance().isInTransition());
  EXPECT_EQ(runningScene().getSceneName(), "LoginScene");
  EXPECT_EQ(began(), (std::vector<std::string>{"点击_0"}));
}

TEST_F(AuthorizeSceneTest, AChannelButtonAsksTheChannelAndShowsTheIndicator) {
  bridge_->types = {5};
  bridge_->startsAutomatic = false;
  AuthorizeScene& scene = enterAuthorize(0);
  tap(*scene.getButtons().front());
  // A tap goes through the login call, not through the automatic entry that entriesAsked records.
  EXPECT_EQ(bridge_->loginsAsked, (std::vector<int>{5}));
  EXPECT_EQ(began(), (std::vector<std::string>{"点击_5"}));
}

TEST_F(AuthorizeSceneTest, ACancelStaysInModeZeroAndGoesToTheLoginInModeOne) {
  bridge_->types = {5};
  bridge_->startsAutomatic = false;
  gMgr().getAuthorizeManager()->setLastSuccessType(5);
  for (int mode : {0, 1}) {
    SCOPED_TRACE(mode);
    AuthorizeScene& scene = enterAuthorize(mode);
    result(201);
    EXPECT_EQ(testsupport::toastTexts(*scene.getController()), (std::vector<std::string>{"取消登录"}));
    EXPECT_FALSE(VKData().contains(kAuthorizeType)) << "the failed type is forgotten";
    // The move waits between 0.1 and 0.21 seconds after the answer: at 0.1 the screen is still
    // there in both modes, and the next step takes the total to 0.21.
    step(0.1f);
    EXPECT_EQ(runningScene().getSceneName(), "AuthorizeScene");
    step(0.11f);
    step(0.016f);  // the switch happens on the next frame
    EXPECT_EQ(runningScene().getSceneName(), mode == 1 ? "LoginScene" : "AuthorizeScene");
    step(1);
  }
}

TEST_F(AuthorizeSceneTest, SuccessStoresTheTypeAndMovesOnAfterAMoment) {
  bridge_->types = {5};
  bridge_->startsAutomatic = false;
  AuthorizeScene& scene = enterAuthorize(0);
  // The channel's own text "ok" is not shown; the toast below has a fixed wording. Unlike a
  // cancel, a success leaves the screen in mode 0 too.
  result(200, "ok");
  EXPECT_EQ(testsupport::toastTexts(*scene.getController()), (std::vector<std::string>{"登录成功"}));
  // The type is stored as soon as the answer arrives, before the move to the next screen.
  EXPECT_EQ(gMgr().getAuthorizeManager()->getLastSuccessType(), 5);
  step(0.21f);
  step(0.016f);
  EXPECT_EQ(runningScene().getSceneName(), "LoginScene");
}

TEST_F(AuthorizeSceneTest, AFailureWithoutTextSaysSo) {
  bridge_->types = {5};
  bridge_->startsAutomatic = false;
  AuthorizeScene& scene = enterAuthorize(0);
  // Sent directly because result() puts a msg key in every table, and here the key must be absent.
  sendMsg("e_auth_exit", pf::Table{{"code", 500}, {"authorizeType", 5}});
  EXPECT_EQ(testsupport::toastTexts(*scene.getController()), (std::vector<std::string>{"授权失败"}));
}

}  // namespace
}  // namespace mj
