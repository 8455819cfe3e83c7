/*
 * Checks how the overlay with the update dialogs and progress bars chooses between toast, dialog,
 * shade and bar. The tests drive it from the launcher side, by dispatching manager statuses or
 * sending bus messages, then read the overlay's views and the toasts recorded by a fake app side.
 * Whether a round is in play decides the path: a finished or paused download gives a toast and
 * sets a static flag at a table, but a dialog at once elsewhere. The flag outlives a screen, so
 * the fixture clears it around a test, and a later auto-show call uses it up.
 */
#include <gtest/gtest.h>

#include "services/launcher/AppSide.h"
#include "services/launcher/AppToLaunch.h"
#include "ui/views/AppVersionRootLayer.h"
#include "launch/LaunchSideBinding.h"
#include "launch/RegengFixture.h"
#include "launch/configs/LaunchStrings.h"
#include "launch/models/update/UpdateManager.h"
#include "launch/views/regeng/RegengAlertMediator.h"
#include "launch/views/regeng/RegengTopProgressMediator.h"
#include "launch/views/update/AppUpdateAlertMediator.h"
#include "launch/views/update/UpdateTopProgressMediator.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "support/Screenshot.h"

namespace mj::launch::test {
namespace {

// The running app as the overlay sees it: at a table with a round in play or not, and its toasts.
class TableApp : public AppSide {
 public:
  // Switched by a test between dispatches to move the player from the lobby to a table and back
  // without building a game.
  bool roundInPlay = false;
  std::vector<std::string> toasts;
  bool hasController() const override { return true; }
  bool isRoundInPlay() const override { return roundInPlay; }
  void showToast(const std::string& text) override { toasts.push_back(text); }
};

// A screen of the app as a controller builds it: the progress root at z 90 and the overlay at z 110,
// with the real launcher side bound, so the app's calls reach the launcher's bus.
class AppVersionOverlay : public RegengFixture {
 protected:
  void SetUp() override {
    RegengFixture::SetUp();
    bindLaunchSide(std::make_shared<LaunchSideBinding>());
    bindAppSide(app);
    // These flags are static, so a dialog postponed in one test would otherwise open in the next
    // one. They are cleared again in TearDown for tests outside this fixture.
    AppVersionRootLayer::setNeedAutoShowUpdateAlert(false);
    AppVersionRootLayer::setNeedAutoShowRegengAlert(false);
  }
  void TearDown() override {
    // The fixture lets go of its overlay before the app side is unbound and before the base
    // fixture tears down what the overlay was built on.
    overlay.reset();
    bindAppSide(nullptr);
    AppVersionRootLayer::setNeedAutoShowUpdateAlert(false);
    AppVersionRootLayer::setNeedAutoShowRegengAlert(false);
    RegengFixture::TearDown();
  }
  // Builds a new scene and overlay and makes them current. A second call in the same test stands
  // for moving to another screen: `overlay` then points to the new layer, so a reference from an
  // earlier call must no longer be used.
  AppVersionRootLayer& openScreen() {
    auto scene = pf::Scene::create();
    auto progressRoot = pf::Node::create();
    scene->addChild(progressRoot, 90);
    overlay = LayerBase::create<AppVersionRootLayer>(progressRoot);
    scene->addChild(overlay, 110);
    pf::Director::getInstance().replaceScene(scene);
    step(0);
    return *overlay;
  }
  UpdateManager& update() { return gLaunchMgr().getUpdateManager(); }
  // A large hot update whose dialog the player hid; its files go on in the background.
  void hiddenLargeUpdate() {
    // The declared size, 9 * 1024 * 1024 = 9437184, is what makes the update large; the content is
    // one character. The small-update test leaves the size out.
    serve({{"res/a.png", "a", 9.0 * 1024 * 1024}}, 124, 5);
    holdFiles = true;
    answerAndStart();
    // A failed ASSERT leaves just this helper, not the test that called it, so the test would go
    // on with no download running.
    ASSERT_TRUE(stepUntil([&] { return regeng().getStatus() == RegengStatus::DOWNLOADING; }));
    regeng().hideRegeng();
    // Sent by hand with no progress value, so the status is the background one before a screen is
    // opened.
    regeng().dispatchStatus(RegengStatus::BACK_DOWNLOADING, std::nullopt);
  }
  // Hands a successful answer straight to the update manager, offering an unforced app version
  // without a request. It shows nothing by itself; the tests send a bus message or start the
  // download afterwards.
  void offerApp() {
    update().didGetData(200, pf::Table{{"newAppVer", "2.10.2"}, {"newAppUrl", "http://x/a.apk"}, {"newAppMd5", "abc"},
                                       {"newAppForce", 0}, {"newAppSize", 35.5}});
  }
  // False for a missing view, a view without a component and a hidden one alike. Where a test must
  // prove that a view was removed and not just hidden, it checks the getter itself.
  static bool shown(const Mediator* view) { return view && view->getComponent() && view->getComponent()->isVisible(); }

  std::shared_ptr<TableApp> app = std::make_shared<TableApp>();
  std::shared_ptr<AppVersionRootLayer> overlay;
};

TEST_F(AppVersionOverlay, ABackgroundCompletionAtATableToastsAndItsDialogComesAfterTheSettlement) {
  hiddenLargeUpdate();
  AppVersionRootLayer& layer = openScreen();
  ASSERT_TRUE(shown(layer.getRegengProgress()));
  EXPECT_FALSE(layer.getUpdateProgress()) << "never both bars";
  testsupport::screenshot("app_version_top_bar_in_game");

  app->roundInPlay = true;
  // The round turns the completion into a toast and leaves the dialog pending in the static flag,
  // with no shade over the table.
  regeng().dispatchStatus(RegengStatus::BACK_COMPLETE, 1);
  EXPECT_EQ(app->toasts, std::vector<std::string>{LaunchStrings::get("StrRegengToast4")});
  // Without this, a missing text would pass the comparison above as one empty string against
  // another.
  EXPECT_FALSE(app->toasts.front().empty());
  EXPECT_FALSE(layer.getRegengAlert());
  EXPECT_FALSE(layer.getBlock());
  EXPECT_TRUE(AppVersionRootLayer::getNeedAutoShowRegengAlert());

  // An auto-show during the round must not use up the pending flag, or the dialog would be lost
  // for the call after the settlement.
  AppToLaunch::autoShowUpdateAlert();
  EXPECT_FALSE(layer.getRegengAlert()) << "the round is still played";

  app->roundInPlay = false;  // the player continues from the settlement
  // The same call now finds no round in play: the dialog opens with its shade, the bar gives way
  // and the flag is cleared.
  AppToLaunch::autoShowUpdateAlert();
  ASSERT_TRUE(shown(layer.getRegengAlert()));
  EXPECT_TRUE(layer.getBlock());
  EXPECT_FALSE(shown(layer.getRegengProgress()));
  EXPECT_FALSE(AppVersionRootLayer::getNeedAutoShowRegengAlert());
  AppToLaunch::autoShowUpdateAlert();
  EXPECT_TRUE(shown(layer.getRegengAlert())) << "one dialog";
}

TEST_F(AppVersionOverlay, InTheLobbyTheDialogComesAtOnceWithTheShadeAndLeavingItBringsBackTheBar) {
  hiddenLargeUpdate();
  AppVersionRootLayer& layer = openScreen();
  // No round is in play here, so the same status that gave a toast at the table opens the dialog
  // directly.
  regeng().dispatchStatus(RegengStatus::BACK_COMPLETE, 1);
  ASSERT_TRUE(shown(layer.getRegengAlert()));
  ASSERT_TRUE(layer.getBlock());
  EXPECT_TRUE(app->toasts.empty());
  EXPECT_FALSE(shown(layer.getRegengProgress()));
  EXPECT_EQ(layer.getBlock()->getParent(), &layer);
  // The shade is a sibling below the dialog in z order; at an equal or higher order it could cover
  // the dialog it belongs to.
  EXPECT_LT(layer.getBlock()->getLocalZOrder(), layer.getRegengAlert()->getComponent()->getLocalZOrder());

  // Two auto-shows of one kind add one dialog.
  const pf::Node* first = layer.getRegengAlert()->getComponent().get();
  sendLaunchMsg("e_regeng_auto_show_alert", pf::Table{{"status", RegengStatus::BACK_COMPLETE}});
  // Comparing the component's address shows that the open dialog stayed in place and was not
  // swapped for a second one.
  EXPECT_EQ(layer.getRegengAlert()->getComponent().get(), first);

  sendLaunchMsg("e_regeng_alert_cancel");
  EXPECT_FALSE(layer.getRegengAlert());
  EXPECT_FALSE(layer.getBlock());
  EXPECT_TRUE(shown(layer.getRegengProgress()));

  // A hidden bar (its dialog open) gives no toast at a table.
  sendLaunchMsg("e_regeng_top_bar_clicked");
  ASSERT_TRUE(layer.getRegengAlert());
  app->roundInPlay = true;
  // With the dialog already open there is nothing to announce or postpone, so neither a toast nor
  // the pending flag may result, even with a round in play.
  sendLaunchMsg("e_regeng_auto_show_alert", pf::Table{{"status", RegengStatus::FAIL}});
  EXPECT_TRUE(app->toasts.empty());
  EXPECT_FALSE(AppVersionRootLayer::getNeedAutoShowRegengAlert());
}

TEST_F(AppVersionOverlay, ASmallUnforcedFailureNeverShowsTheDialogAndLeavesNoShade) {
  // No size is given, unlike in hiddenLargeUpdate, so this one counts as small.
  serve({{"res/a.png", "a"}});
  holdFiles = true;
  answerAndStart();
  ASSERT_TRUE(stepUntil([&] { return regeng().getStatus() == RegengStatus::DOWNLOADING; }));
  regeng().hideRegeng();
  regeng().dispatchStatus(RegengStatus::BACK_DOWNLOADING, std::nullopt);
  AppVersionRootLayer& layer = openScreen();
  sendLaunchMsg("e_regeng_top_bar_clicked");
  EXPECT_FALSE(layer.getRegengAlert()) << "a dialog that would hide at once is not added";
  EXPECT_FALSE(layer.getBlock());
  EXPECT_TRUE(shown(layer.getRegengProgress()));

  std::vector<std::string> cancels;
  regLaunchMsg(this, [&](const std::string& n, const BusPayload&) { cancels.push_back(n); }, "e_regeng_alert_cancel");
  regeng().dispatchStatus(RegengStatus::FAIL, 0.5);
  EXPECT_FALSE(layer.getRegengAlert());
  EXPECT_FALSE(layer.getBlock()) << "no shade without a visible dialog";
  // The handler holds a reference to the local vector, so it must be off the bus before the test
  // body ends.
  unregAllLaunchMsg(this);

  // Forced, the same failure shows; the dialog that hides itself when the download goes on takes
  // the shade with it.
  params["lastForceVer"] = 124;
  // The manager takes in the changed parameters through the same answer handler as before, which
  // turns the update into a forced one.
  regeng().didGetData(200, params);
  regeng().dispatchStatus(RegengStatus::PAUSE, 0.5);
  sendLaunchMsg("e_regeng_top_bar_clicked");
  ASSERT_TRUE(shown(layer.getRegengAlert()));
  ASSERT_TRUE(layer.getBlock());
  regeng().dispatchStatus(RegengStatus::DOWNLOADING, 0.6);
  EXPECT_FALSE(layer.getRegengAlert());
  EXPECT_FALSE(layer.getBlock());
  EXPECT_TRUE(shown(layer.getRegengProgress()));
}

TEST_F(AppVersionOverlay, TheUpdateDialogReplacesTheHotUpdateBarAndItsButtonsCloseIt) {
  hiddenLargeUpdate();
  AppVersionRootLayer& layer = openScreen();
  ASSERT_TRUE(layer.getRegengProgress());
  offerApp();
  sendLaunchMsg("e_response_check_update", pf::Table{{"isAuto", false}, {"code", 200}, {"hasUpdate", true}});
  ASSERT_TRUE(shown(layer.getUpdateAlert()));
  // The bar must be gone and not just hidden, so the getter is tested directly and not through
  // `shown`.
  EXPECT_FALSE(layer.getRegengProgress()) << "the update dialog removes the hot-update bar";
  EXPECT_TRUE(layer.getBlock());
  testsupport::screenshot("app_version_update_alert");

  auto green = std::dynamic_pointer_cast<pf::Button>(layer.getUpdateAlert()->findViewByName("Button_green"));
  auto yellow = std::dynamic_pointer_cast<pf::Button>(layer.getUpdateAlert()->findViewByName("Button_yellow"));
  EXPECT_EQ(green->getTitleText(), "立即更新");
  EXPECT_EQ(yellow->getTitleText(), "暂不更新");
  // Calls the button handler by name, so the result does not depend on where the button is drawn.
  layer.getUpdateAlert()->onButton("Button_yellow");
  EXPECT_FALSE(layer.getUpdateAlert());
  EXPECT_FALSE(layer.getBlock());
  EXPECT_TRUE(shown(layer.getUpdateProgress())) << "the update bar comes back, not the hot-update one";
  EXPECT_FALSE(layer.getRegengProgress());
}

TEST_F(AppVersionOverlay, AManualCheckToastsItsResultAndAnAutomaticOneShowsNothing) {
  AppVersionRootLayer& layer = openScreen();
  // A null `toast` means that no toast may appear. Code 0 stands for a failed check and 200 for an
  // answer without an update; the automatic failure stays silent where the manual one reports.
  struct Case {
    bool isAuto;
    int code;
    const char* toast;
  };
  for (const Case& c : {Case{true, 0, nullptr}, Case{false, 0, "StrAppCheckUpdateError"},
                        Case{false, 200, "StrAppCheckUpdateNone"}}) {
    // Toasts pile up in the fake app, so the list is emptied before the next row is compared with
    // its exact content.
    app->toasts.clear();
    sendLaunchMsg("e_response_check_update", pf::Table{{"isAuto", c.isAuto}, {"code", c.code}, {"hasUpdate", false}});
    EXPECT_EQ(app->toasts, c.toast ? std::vector<std::string>{LaunchStrings::get(c.toast)} : std::vector<std::string>{})
        << c.isAuto << c.code;
  }
  EXPECT_FALSE(layer.getUpdateAlert());
}

TEST_F(AppVersionOverlay, APostponedDialogIsShownByTheNextScreensOverlay) {
  offerApp();
  update().startDownload();
  // Progress is reported before openScreen, so the new overlay has to pick up the running download
  // itself to show its bar.
  sendLaunchMsg("e_middle_did_download_update_progress", pf::Table{{"progress", 30}});
  openScreen();
  ASSERT_TRUE(overlay->getUpdateProgress());
  app->roundInPlay = true;
  sendLaunchMsg("e_middle_did_download_pause");
  EXPECT_EQ(app->toasts, std::vector<std::string>{LaunchStrings::get("StrUpdateToast5")});
  EXPECT_TRUE(AppVersionRootLayer::getNeedAutoShowUpdateAlert());

  app->roundInPlay = false;
  // The first overlay is replaced while the dialog is still pending. The static flag carries the
  // request over to this one, which also has to show the PAUSE status reached earlier.
  AppVersionRootLayer& next = openScreen();  // the controller's new scene sends the auto-show on entering
  AppToLaunch::autoShowUpdateAlert();
  ASSERT_TRUE(shown(next.getUpdateAlert()));
  EXPECT_FALSE(AppVersionRootLayer::getNeedAutoShowUpdateAlert());
  EXPECT_EQ(next.getUpdateAlert()->getShownStatus(), DownloadStatus::PAUSE);
}

}  // namespace
}  // namespace mj::launch::test
