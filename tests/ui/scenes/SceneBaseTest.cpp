#include "ui/scenes/SceneBase.h"

#include <gtest/gtest.h>

#include "support/ResourcePaths.h"

#include "services/ManagerRegistry.h"
#include "ui/controllers/HomeController.h"
#include "ui/scenes/AuthorizeScene.h"
#include "ui/scenes/BagScene.h"
#include "ui/scenes/HomeScene.h"
#include "ui/uikit/ToastNode.h"
#include "services/utils/AudioManager.h"
#include "services/configs/PlatformConfig.h"
#include "platform/audio/AudioEngine.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/UserDefaultManager.h"
#include "ui/scenes/SceneFixture.h"

namespace mj {
namespace {

// The tables ask for their chest over HTTP, which reads the message schemas.
class SceneTest : public fixture::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    testsupport::useSourceResources();
  }
};

TEST_F(SceneTest, EveryCatalogueSceneRunsItsControllerAndMusic) {
  struct Case {
    const char* scene;
    const char* controller;
    const char* music;  // stem; empty for none
  };
  const Case cases[] = {
      {"ActivityDetailsScene", "ActivityDetailsController", "hall"},
      {"ArenaHomeScene", "ArenaHomeController", "jingji"},
      {"ArenaTeamScene", "ArenaTeamController", "jingji"},
      {"AuthorizeScene", "ControllerBase", "hall"},
      {"BagScene", "BagController", "hall"},
      {"ChooseMjModeScene", "ChooseMjModeController", "hall"},
      {"GainScene", "GainController", "hall"},
      {"GameSceneBase", "GameControllerBase", "paiju"},
      {"GameArenaScene", "GameArenaController", "paiju"},
      {"GameOnlineScene", "GameOnlineController", "paiju"},
      {"GameSingleScene", "GameSingleController", "paiju"},
      {"HomeScene", "HomeController", "hall"},
      {"PrivateHallScene", "PrivateHallController", "hall"},
      {"PrivateTableScene", "PrivateTableController", "paiju"},
      {"RoomScene", "RoomController", "hall"},
      {"SearchScene", "SearchController", "hall"},
      {"StoreScene", "StoreController", "hall"},
      {"TestScene", "ControllerBase", "hall"},
      {"TitleScene", "TitleController", "hall"},
      // Last: with no server configured the login screen goes home by itself.
      {"LoginScene", "LoginController", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    enter(c.scene);
    SceneBase& scene = runningScene();
    EXPECT_EQ(scene.getSceneName(), c.scene);
    ASSERT_NE(scene.getController(), nullptr);
    EXPECT_EQ(scene.getController()->getClassName(), c.controller);
    EXPECT_EQ(scene.getController()->getParent(), &scene);
    EXPECT_EQ(app_->getController(), scene.getController()) << "the new controller is the current one";
    const std::string music = *c.music ? std::string("back_music/") + c.music + ".mp3" : "";
    EXPECT_EQ(scene.getMusicName(), music);
    EXPECT_EQ(services_->music.back(), music);
    step(1);
  }
}

TEST_F(SceneTest, LobbyScreensKeepTheHallMusicAndTheLoginScreenStopsIt) {
  setValue(kBgMusicState, true);
  enter("HomeScene");
  enter("StoreScene");
  EXPECT_EQ(services_->music, (std::vector<std::string>{"back_music/hall.mp3", "back_music/hall.mp3"}));
  EXPECT_TRUE(gAudioMgr().getIsPlayMusic());
  EXPECT_EQ(gAudioMgr().getMusicName(), "back_music/hall.mp3");
  step(1);
  enter("GameOnlineScene");
  EXPECT_EQ(gAudioMgr().getMusicName(), "back_music/paiju.mp3");
  step(1);
  enter("LoginScene");
  EXPECT_FALSE(gAudioMgr().getIsPlayMusic());
  EXPECT_EQ(gAudioMgr().getMusicName(), "");
}

// The hall's, the tables' and the arena's loops sound from the package under either platform's
// suffix, as long as music is switched on.
TEST_F(SceneTest, EachScreensLoopSoundsFromThePackageWhileMusicIsOn) {
  auto& engine = pf::AudioEngine::getInstance();
  ASSERT_TRUE(engine.isAvailable()) << "the dummy audio driver must open";
  gMgr().getUserDefaultManager();  // the switches are stored settings
  const std::string suffix = kAudioFileSuffix;
  struct Case {
    const char* scene;
    const char* stem;
  };
  const Case cases[] = {{"HomeScene", "hall"}, {"GameOnlineScene", "paiju"}, {"ArenaHomeScene", "jingji"}};
  for (const char* platformSuffix : {"mp3", "ogg"}) {
    kAudioFileSuffix = platformSuffix;
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.scene) + " " + platformSuffix);
      setValue(kBgMusicState, true);
      enter(c.scene);
      EXPECT_EQ(gAudioMgr().getMusicName(), std::string("back_music/") + c.stem + "." + platformSuffix);
      EXPECT_TRUE(engine.isMusicPlaying());
      step(1);
      gAudioMgr().stopBackgroundMusic();
      setValue(kBgMusicState, false);
      enter(c.scene);
      EXPECT_FALSE(engine.isMusicPlaying()) << "music is off";
      step(1);
    }
  }
  kAudioFileSuffix = suffix;
}

TEST_F(SceneTest, AnAuthorizationResultLeavesTheScreen) {
  struct Case {
    const char* name;
    const char* event;
    pf::Table code;
    bool singleOpen;
    const char* scene;
    pf::Table toast;  // of the home scene
    bool withoutTransition;
    const char* settled = nullptr;  // where the screen entered goes by itself, when it does
  };
  const Case cases[] = {
      {"cancelled, single play on", "e_auth_finished", 201, true, "HomeScene", "当前未登录账号,只能进行单机游戏", false},
      {"cancelled, single play off", "e_auth_finished", 201, false, "HomeScene", "当前未登录账号", false},
      // With no server configured the login screen goes home offline at once.
      {"logged in", "e_auth_finished", 200, true, "LoginScene", "当前未登录账号,只能进行单机游戏", true, "HomeScene"},
      {"switched account", "e_auth_switch_account_finished", 200, true, "LoginScene",
       "当前未登录账号,只能进行单机游戏", true, "HomeScene"},
      {"switch failed", "e_auth_switch_account_finished", 500, true, "HomeScene", "当前未登录账号,只能进行单机游戏",
       false},
      {"no code", "e_auth_finished", nullptr, true, "HomeScene", "当前未登录账号,只能进行单机游戏", false},
      {"exit", "e_auth_exit", 200, true, "AuthorizeScene", nullptr, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    enter("StoreScene");
    settle();
    services_->singleOpen = c.singleOpen;
    pf::Table payload = {{"msg", ""}, {"authorizeType", 1}};
    if (!c.code.is_null()) payload["code"] = c.code;
    sendMsg(c.event, payload);
    step(0.016f);
    EXPECT_EQ(pf::Director::getInstance().isInTransition(), !c.withoutTransition);
    if (c.withoutTransition) {
      ASSERT_NE(running<SceneBase>(), nullptr);
      EXPECT_EQ(runningScene().getSceneName(), c.scene);
    }
    settle();
    ASSERT_NE(running<SceneBase>(), nullptr);
    EXPECT_EQ(runningScene().getSceneName(), c.settled ? c.settled : c.scene);
    if (auto* home = running<HomeScene>()) {
      EXPECT_EQ(pf::Table(static_cast<HomeController&>(*home->getController()).getToast()), c.toast);
      // The home screen shows it once it has entered.
      const auto& toasts = home->getController()->getToastRootLayer()->getStackNode()->getChildren();
      ASSERT_EQ(toasts.size(), 1u);
      EXPECT_EQ(pf::Table(static_cast<ToastNode&>(*toasts[0]).getLabel()->getString()), c.toast);
    }
    if (auto* authorize = running<AuthorizeScene>()) {
      EXPECT_EQ(authorize->getMode(), 0);
    }
    step(1);
  }
}

TEST_F(SceneTest, ListenersLiveOnlyWhileTheScreenIsFullyShown) {
  app_->enterScene("StoreScene");  // with the fade
  step(0.016f);
  sendMsg("e_auth_exit");
  step(0.016f);
  EXPECT_EQ(runningScene().getSceneName(), "StoreScene") << "the enter transition has not finished";
  settle();
  ASSERT_TRUE(app_->enterScene("BagScene"));
  step(0.016f);
  // The store is leaving: its listeners are gone, and the bag's are not there yet.
  EXPECT_EQ(getMsgManager()->getListenerCount("e_auth_exit"), 0u);
  settle();
  EXPECT_EQ(getMsgManager()->getListenerCount("e_auth_exit"), 1u);
}

TEST_F(SceneTest, EachScreenReportsHowLongItWasShown) {
  enter("StoreScene");
  advance(0.5);
  enter("BagScene");  // the store was shown for less than a second
  advance(7);
  enter("RoomScene");
  const auto labels = sceneDurations();
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_EQ(labels[0], "StoreScene;0");
  EXPECT_EQ(labels[1], "BagScene;7");
}

TEST_F(SceneTest, TheHomePeriodsAreSharedByEveryHomeScene) {
  // When neither room-list operation is called, the whole home time counts as the home view.
  enter("HomeScene");
  advance(4);
  enter("StoreScene");
  ASSERT_EQ(sceneDurations().size(), 1u);
  EXPECT_EQ(sceneDurations()[0], "HomeScene;4");

  // The room list splits the time; the measured seconds of the scene are not used.
  step(1);
  enter("HomeScene");
  auto* home = running<HomeScene>();
  advance(2);
  home->didShowedRoomList();
  advance(3);
  home->didClosedRoomList();
  advance(1);
  home->didShowedRoomList();
  advance(5);
  enter("StoreScene");
  std::vector<std::string> labels = sceneDurations();
  ASSERT_EQ(labels.size(), 6u);
  const char* expected[] = {"HomeScene;2", "HomeRoomScene;3", "HomeScene;1", "HomeRoomScene;5"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(labels[2 + i], expected[i]);

  // A home scene built while another shows restarts the shared period: the leaving one reports
  // only the time since, and the new one then reports nothing.
  step(1);
  enter("HomeScene");
  advance(3);
  enter("HomeScene");
  advance(2);
  enter("StoreScene");
  labels = sceneDurations();
  ASSERT_EQ(labels.size(), 8u);
  EXPECT_EQ(labels[6], "StoreScene;1");
  EXPECT_EQ(labels[7], "HomeScene;0");
}

TEST_F(SceneTest, TheBagSceneMarksTheBagVisited) {
  EXPECT_NE(VKData().value(kDidEnterBag, pf::Table()), true);
  enter("BagScene");
  EXPECT_EQ(VKData().value(kDidEnterBag, pf::Table()), true);
}

}  // namespace
}  // namespace mj
