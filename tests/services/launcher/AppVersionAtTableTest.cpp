// The update overlay of the single-play table as the client runs it: the table's controller builds
// it, the app side answers whether the round is in play, and toasts land on the table's toast layer.
#include <gtest/gtest.h>

#include "app/GameAppSide.h"
#include "services/ManagerRegistry.h"
#include "ui/controllers/GameSingleController.h"
#include "services/launcher/AppToLaunch.h"
#include "launch/LaunchToApp.h"
#include "ui/views/AppVersionRootLayer.h"
#include "table/games/gameSingle/GameSingleManager.h"
#include "services/models/user/UserManager.h"
#include "ui/views/ToastRootLayer.h"
#include "ui/views/game/table/TableSceneFixture.h"
#include "services/configs/VersionConfig.h"
#include "launch/LaunchMain.h"
#include "launch/LaunchMgr.h"
#include "launch/LaunchSideBinding.h"
#include "launch/configs/LaunchConfig.h"
#include "launch/models/regeng/RegengLaunchManager.h"
#include "launch/utils/LaunchMsgManager.h"
#include "launch/views/regeng/RegengTopProgressMediator.h"
#include "support/Screenshot.h"

namespace mj {
namespace {

class AppVersionAtTable : public tabletest::TableSceneFixture {
 protected:
  void SetUp() override {
    TableSceneFixture::SetUp();
    launch::LaunchMain::resetAll();
    savedResVersion = kResVersion;
    kResVersion = 123;
    bindLaunchSide(std::make_shared<launch::LaunchSideBinding>());
    bindAppSide(std::make_shared<GameAppSide>());
    // A hot update whose dialog the player hid, its files coming in the background.
    launch::RegengLaunchManager& regeng = launch::gLaunchMgr().getRegengManager();
    regeng.didGetData(200, pf::Table{{"newResVer", 124}, {"newResUrl", "http://127.0.0.1:1/res/"},
                                     {"newResFlistMd5", "0"}, {"newSmallResLimit", 5}});
    regeng.hideRegeng();
    announce(launch::RegengStatus::BACK_DOWNLOADING, "e_regeng_status_back_downloading");

    gMgr().getUserManager()->setBean(40000);
    ASSERT_EQ(gMgr().getGameSingleManager()->enterRoomWithId(102, 1023, false), 0);
    enter("GameSingleScene");
    settle();
  }
  void TearDown() override {
    bindAppSide(nullptr);
    bindLaunchSide(nullptr);
    AppVersionRootLayer::setNeedAutoShowRegengAlert(false);
    launch::LaunchMain::resetAll();
    kResVersion = savedResVersion;
    TableSceneFixture::TearDown();
  }
  // The hot update reaches the status as its engine sets it, and its views hear of it.
  static void announce(int status, const char* event) {
    launch::gLaunchMgr().getRegengManager().RegengManager::dispatchStatus(status, std::nullopt);
    launch::sendLaunchMsg(event, pf::Table{{"status", status}});
  }
  static ControllerBase& screen() { return *runningScene().getController(); }

  int savedResVersion = 0;
};

TEST_F(AppVersionAtTable, ACompletionDuringTheRoundToastsOnTheTableAndWaitsForTheRoundsEnd) {
  AppVersionRootLayer& overlay = *screen().getVersionRootLayer();
  ASSERT_TRUE(overlay.getRegengProgress());
  EXPECT_EQ(overlay.getRegengProgress()->getComponent()->getParent(), screen().getVersionRootLayer()->getProgressRootNode().get());

  ASSERT_TRUE(gMgr().getGameSingleManager()->startGame());
  settle();
  ASSERT_TRUE(gMgr().getGameSingleManager()->getIsPlaying());
  EXPECT_FALSE(LaunchToApp::shouldAutoShowUpdateAlert()) << "the table's round is in play";
  testsupport::screenshot("app_version_top_bar_at_table");

  const std::size_t toasts = screen().getToastRootLayer()->getStackNode()->getChildrenCount();
  announce(launch::RegengStatus::BACK_COMPLETE, "e_regeng_status_back_complete");
  EXPECT_EQ(screen().getToastRootLayer()->getStackNode()->getChildrenCount(), toasts + 1);
  EXPECT_TRUE(AppVersionRootLayer::getNeedAutoShowRegengAlert());
  AppToLaunch::autoShowUpdateAlert();
  EXPECT_TRUE(AppVersionRootLayer::getNeedAutoShowRegengAlert()) << "nothing is shown while the round goes on";
  EXPECT_FALSE(overlay.getBlock());
}

}  // namespace
}  // namespace mj
