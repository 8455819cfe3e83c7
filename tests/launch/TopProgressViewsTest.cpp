/*
 * Checks that the launcher's top bars, the in-game update alert and the developer info layer
 * follow the status of the two update managers. Hot update states are mostly set with
 * dispatchStatus(), package download states by sending the e_middle_did_download_ events that
 * UpdateManager listens to. The fixture records the auto-show and click events the bars send back
 * in one list, in order, so a test can tell a first status from a later change. Tests build a view
 * after the state it should start from is in place.
 */
#include <gtest/gtest.h>

#include <set>

#include "launch/RegengFixture.h"
#include "launch/configs/LaunchStrings.h"
#include "launch/models/update/UpdateManager.h"
#include "launch/scenes/RegengScene.h"
#include "launch/utils/LaunchUserDefaultManager.h"
#include "launch/utils/LaunchMsgManager.h"
#include "launch/views/regeng/RegengDebugInfoLayer.h"
#include "launch/views/regeng/RegengTopProgressMediator.h"
#include "launch/views/update/AppUpdateAlertMediator.h"
#include "launch/views/update/UpdateProgressMediator.h"
#include "launch/views/update/UpdateTopProgressMediator.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"
#include "support/Screenshot.h"
#include "support/Tap.h"

namespace mj::launch::test {
namespace {

// The launcher's bars and the in-game alert on a plain scene, with every auto-show, click and
// cancel they send recorded.
class TopProgressViews : public RegengFixture {
 protected:
  void SetUp() override {
    RegengFixture::SetUp();
    scene = pf::Scene::create();
    pf::Director::getInstance().replaceScene(scene);
    step(0);
    for (const char* name : {"e_regeng_auto_show_alert", "e_update_auto_show_alert", "e_regeng_top_bar_clicked",
                             "e_update_top_bar_clicked"}) {
      // The name is captured because the bus hands handlers an upper-case one. An entry is the
      // name, followed by the status if the payload is an object: PAUSE gives
      // "e_regeng_auto_show_alert 6". An object without a status gives -1, and any other payload
      // leaves the bare name.
      regLaunchMsg(this, [this, n = std::string(name)](const std::string&, const BusPayload& p) {
        sent.push_back(n + (p.data.is_object() ? " " + std::to_string(p.data.value("status", -1)) : ""));
      }, name);
    }
  }
  void TearDown() override {
    unregAllLaunchMsg(this);
    RegengFixture::TearDown();
  }
  UpdateManager& update() { return gLaunchMgr().getUpdateManager(); }
  // Version 2.10.2 is newer than the installed 2.10.1, so this counts as an update. The size of
  // 35.5 is the total in the bar's progress text.
  void offer(int force) {
    update().didGetData(200, pf::Table{{"newAppVer", "2.10.2"}, {"newAppUrl", "http://x/a.apk"}, {"newAppMd5", "abc"},
                                       {"newAppForce", force}, {"newAppSize", 35.5}});
  }
  void download(const char* event, const pf::Table& payload = pf::Table::object()) {
    sendLaunchMsg(std::string("e_middle_did_download_") + event, payload);
  }
  // The node is added to the scene before a mediator takes it, so its actions run with the scene
  // and taps can reach it.
  pf::NodePtr topBar() {
    pf::NodePtr node = LaunchUtils::getCcsViewByName(RegengTopProgressMediator::kLayout);
    node->setPosition(pf::Vec2(569, 640 - 16));
    scene->addChild(node);
    return node;
  }
  // Compares channels instead of an exact colour, so another shade of red still passes. A name
  // that isn't a Layout gives false.
  static bool isRed(const Mediator& bar, const char* name) {
    auto panel = std::dynamic_pointer_cast<pf::Layout>(bar.findViewByName(name));
    return panel && panel->getBackGroundColor().r > panel->getBackGroundColor().g;
  }
  // Returns the string of a hidden label too; visibility has to be checked apart.
  static std::string text(const Mediator& view, const char* name) {
    auto t = std::dynamic_pointer_cast<pf::Text>(view.findViewByName(name));
    return t ? t->getString() : "";
  }

  pf::ScenePtr scene;
  std::vector<std::string> sent;
};

TEST_F(TopProgressViews, AHotUpdateBarAsksForItsDialogOnlyAtALaterEnd) {
  serve({{"res/a.png", "a", 9.0 * 1024 * 1024}}, 124, 5);
  regeng().didGetData(200, params);
  // Dispatched before the bar exists, so FAIL is the status the bar is built with and not a change
  // it sees.
  regeng().dispatchStatus(RegengStatus::FAIL, 0.25);
  RegengTopProgressMediator bar(topBar());
  EXPECT_TRUE(isRed(bar, "LoadingBar_progress"));
  EXPECT_TRUE(isRed(bar, "Image_progress_Bg"));
  EXPECT_TRUE(bar.findViewByName("Image_progress_grow")->isVisible());
  EXPECT_EQ(bar.findViewByName("Panel_progress")->getOpacity(), 255);
  EXPECT_TRUE(sent.empty()) << "the first status never asks";

  // The second PAUSE changes nothing, so the list must still hold one entry.
  regeng().dispatchStatus(RegengStatus::PAUSE, 0.25);
  regeng().dispatchStatus(RegengStatus::PAUSE, 0.25);
  EXPECT_EQ(sent, std::vector<std::string>{"e_regeng_auto_show_alert 6"}) << "once per change";

  regeng().dispatchStatus(RegengStatus::BACK_DOWNLOADING, 0.5);
  EXPECT_FALSE(isRed(bar, "LoadingBar_progress"));
  EXPECT_FALSE(bar.findViewByName("Image_progress_grow")->isVisible());
  EXPECT_TRUE(bar.findViewByName("Sprite_download_bottom")->isVisible()) << "the icon bobs while downloading";
  // The two runs stand on either side of the 2 s mark: full opacity at 1.9 s, 150 at 2.1 s.
  run(1.9f);
  EXPECT_EQ(bar.findViewByName("Panel_progress")->getOpacity(), 255);
  run(0.2f);
  EXPECT_EQ(bar.findViewByName("Panel_progress")->getOpacity(), 150) << "rests half transparent 2 s later";

  // A new status brings the dimmed bar back to full opacity. BACK_COMPLETE is the 4 in the
  // recorded event.
  regeng().dispatchStatus(RegengStatus::BACK_COMPLETE, 1);
  EXPECT_EQ(bar.findViewByName("Panel_progress")->getOpacity(), 255);
  EXPECT_EQ(sent.back(), "e_regeng_auto_show_alert 4");
  EXPECT_FALSE(bar.findViewByName("Sprite_download_bottom")->isVisible());
  // With the bobbing over, the icon must be back at its resting height and not where the animation
  // left it.
  EXPECT_FLOAT_EQ(bar.findViewByName("Sprite_status")->getPosition().y, 29);

  // The tap is 8 above the y of 624 that topBar() gives the node. The click event carries no
  // status, so its entry is the bare name.
  testsupport::tapAt(pf::Vec2(569, 632));
  run(0.2f);
  EXPECT_EQ(sent.back(), "e_regeng_top_bar_clicked");
}

TEST_F(TopProgressViews, AnUpdateBarBuiltWhilePausedAsksOnlyForALaterHaltAndRepeatedProgressMovesOnlyTheBar) {
  offer(0);
  update().startDownload();
  download("update_progress", {{"progress", 20}});
  // Pausing before the bar is built makes PAUSE its first status, which must not ask for the
  // dialog.
  download("pause");
  ASSERT_EQ(update().getDownloadStatus(), DownloadStatus::PAUSE);
  UpdateTopProgressMediator bar(topBar());
  EXPECT_TRUE(isRed(bar, "LoadingBar_progress"));
  EXPECT_TRUE(bar.findViewByName("Image_progress_grow")->isVisible());
  EXPECT_TRUE(sent.empty());

  download("start");
  download("update_progress", {{"progress", 40}});
  ASSERT_EQ(update().getDownloadStatus(), DownloadStatus::DOWNLOADING);
  EXPECT_FALSE(isRed(bar, "LoadingBar_progress"));
  const pf::NodePtr icon = bar.findViewByName("Sprite_status");
  const std::size_t bobbing = icon->getNumberOfRunningActions();
  EXPECT_EQ(bobbing, 1u);
  // Moves the icon away from the start of its animation. No time passes between the two readings
  // of y, so a restarted animation would show up as a jump.
  run(0.15f);
  const float y = icon->getPosition().y;
  download("update_progress", {{"progress", 60}});
  EXPECT_FLOAT_EQ(bar.getPercent(), 60);
  // 60% of 35.5 MB is 21.3 MB.
  EXPECT_EQ(text(bar, "Text_progress"), "60.0%  21.3MB/35.5MB");
  EXPECT_EQ(icon->getNumberOfRunningActions(), bobbing) << "the same status leaves the animation alone";
  EXPECT_FLOAT_EQ(icon->getPosition().y, y);
  EXPECT_TRUE(sent.empty());

  // The first halt the bar sees as a change, so it asks once, with 4 for the failure, and the icon
  // stops.
  download("fail");
  EXPECT_EQ(sent, std::vector<std::string>{"e_update_auto_show_alert 4"});
  EXPECT_EQ(icon->getNumberOfRunningActions(), 0u);
}

TEST_F(TopProgressViews, TheInGameAlertTitlesEveryStatusWithAnActionAndShowsItsBar) {
  const std::set<std::string> actions{"", "退出游戏", "暂不更新", "暂不安装", "隐藏弹窗", "立即更新", "继续下载", "立即安装"};
  for (int forced = 0; forced <= 1; ++forced) {
    for (int status = 0; status <= 5; ++status) {
      for (int b = 1; b <= 2; ++b) {
        const std::string t = LaunchStrings::get("StrAppUpdateBtnTitle" + std::to_string(forced) +
                                                 std::to_string(status) + std::to_string(b));
        EXPECT_TRUE(actions.count(t)) << forced << status << b << " " << t;
        // In these keys 0 is the row of the forced update, despite the name of the loop variable.
        // Its titles must not offer to put off, hide or skip the install.
        if (forced == 0) {
          EXPECT_TRUE(t != "暂不更新" && t != "隐藏弹窗" && t != "暂不安装") << status << b << t;
        }
      }
    }
    // The digits 3 and 1 are the finished status and the first button, which installs in both
    // rows.
    EXPECT_EQ(LaunchStrings::get("StrAppUpdateBtnTitle" + std::to_string(forced) + "31"), "立即安装");
  }

  // One step of the download and the titles expected after it; an empty title means the button is
  // hidden. The progress goes unused for "finished", which sends a result.
  struct Case {
    std::string event;  // empty: the offer as it came
    int progress;
    const char* green;
    const char* yellow;
  };
  // The steps share one alert and one manager and run in this order, so each starts from the
  // status the step before it left.
  const std::vector<Case> cases = {
      {"", 0, "立即更新", "暂不更新"},     {"start", 0, "隐藏弹窗", ""},
      {"update_progress", 30, "隐藏弹窗", ""}, {"pause", 30, "继续下载", "隐藏弹窗"},
      {"fail", 30, "立即更新", "暂不更新"},     {"finished", 100, "立即安装", "暂不安装"},
  };
  offer(0);
  pf::NodePtr node = LaunchUtils::getCcsViewByName(UpdateAlertMediator::layoutFor(false, false));
  node->setPosition(pf::Vec2(569, 320));
  scene->addChild(node);
  AppUpdateAlertMediator alert(node);
  auto title = [&](const char* name) {
    auto button = std::dynamic_pointer_cast<pf::Button>(alert.findViewByName(name));
    return button->isVisible() ? button->getTitleText() : "";
  };
  for (const Case& c : cases) {
    if (!c.event.empty()) {
      // A finish needs result 1; with 0 the manager would count it as a failure.
      download(c.event.c_str(), c.event == "finished" ? pf::Table{{"result", 1}} : pf::Table{{"progress", c.progress}});
    }
    EXPECT_EQ(title("Button_green"), c.green) << c.event;
    EXPECT_EQ(title("Button_yellow"), c.yellow) << c.event;
    // The alert holds a progress view of its own, which has to follow the manager's status along
    // with the buttons.
    ASSERT_TRUE(alert.getProgress());
    EXPECT_EQ(alert.getProgress()->getShownStatus(), update().getDownloadStatus());
    if (c.event == "pause") testsupport::screenshot("launch_app_update_alert_paused");
  }
  testsupport::screenshot("launch_app_update_alert_finished");
}

TEST_F(TopProgressViews, TheDeveloperInfoNamesTheHotUpdatesState) {
  serve({{"res/a.png", "a", 9.0 * 1024 * 1024}, {"res/b.png", "b"}}, 124, 5);
  // Equal to the update's own resource number, 124, which makes the update a forced one in the
  // text below.
  params["lastForceVer"] = 124;
  holdFiles = true;
  answerAndStart();
  ASSERT_TRUE(stepUntil([&] { return regeng().getStatus() == RegengStatus::DOWNLOADING; }));
  auto layer = RegengDebugInfoLayer::create();
  scene->addChild(layer, RegengDebugInfoLayer::kZOrder);
  // Read before any frame has run, so the text must already be filled in by create().
  EXPECT_EQ(layer->getLabel()->getString(),
            "是否有热更新: true\n是否是强更: true\n是否是小量热更新: false\n热更新后资源号: 124\n待更新文件数量: 2\n"
            "状态: 1下载中");
  regeng().dispatchStatus(RegengStatus::PAUSE, 0);
  // The layer picks the new status up in its frame update, so a frame has to run before the text
  // is read again.
  step(0.01f);
  EXPECT_NE(layer->getLabel()->getString().find("状态: 6暂停"), std::string::npos) << "rebuilt every frame";
  const pf::Size size = layer->getLabel()->getContentSize();
  // The label is placed by its centre, so half its height is added to reach its top edge.
  EXPECT_FLOAT_EQ(layer->getLabel()->getPosition().y + size.height / 2, 640) << "at the top of the screen";
  testsupport::screenshot("launch_regeng_debug_info");
}

TEST_F(TopProgressViews, TheHotUpdateSceneShowsTheDeveloperInfoOnlyWhenTheStoreAsksForIt) {
  // Looks at direct children only, and checks the z order of each layer it finds.
  auto infoLayers = [](const pf::Node& scene) {
    int found = 0;
    for (const auto& child : scene.getChildren()) {
      if (std::dynamic_pointer_cast<RegengDebugInfoLayer>(child)) {
        EXPECT_EQ(child->getLocalZOrder(), RegengDebugInfoLayer::kZOrder);
        ++found;
      }
    }
    return found;
  };
  EXPECT_EQ(infoLayers(*RegengScene::create([] {})), 0);
  // Set between the two scenes because the setting is read while a scene is built. Builds without
  // kIsDebug must ignore it, hence the 0 for them below.
  gLaunchMgr().getUserDefaultManager().setValueForKey(kDebugIsShowRegengDebugInfo, true);
  EXPECT_EQ(infoLayers(*RegengScene::create([] {})), kIsDebug ? 1 : 0);
}

}  // namespace
}  // namespace mj::launch::test
