/*
 * Drives a hot update to a chosen status against the fixture's server and checks what its dialog
 * shows there: titles, countdown, warning, visibility. A test first sets the served files, then
 * calls reach() to run the update to that status, then openDialog() to build the mediator on a new
 * node. button() and text() look views up through that mediator, so they need openDialog() before
 * them. The test of the string table uses none of these steps.
 */
#include <gtest/gtest.h>

#include "launch/RegengFixture.h"
#include "launch/configs/LaunchStrings.h"
#include "launch/utils/LaunchMsgManager.h"
#include "launch/views/regeng/RegengAlertMediator.h"
#include "platform/engine/Director.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/Screenshot.h"

namespace mj::launch::test {
namespace {

class RegengViews : public RegengFixture {
 protected:
  void SetUp() override {
    RegengFixture::SetUp();
    scene = pf::Scene::create();
    pf::Director::getInstance().replaceScene(scene);
    step(0);
    // The handler writes to this fixture, so TearDown() has to take it off the bus while the
    // fixture still exists.
    regLaunchMsg(this, [this](const std::string&, const BusPayload&) { ++cancels; }, "e_regeng_alert_cancel");
  }
  void TearDown() override {
    // As a member the mediator would otherwise live until the fixture's destructor, which runs
    // after RegengFixture::TearDown().
    alert.reset();
    unregAllLaunchMsg(this);
    RegengFixture::TearDown();
  }
  // Brings the hot update to the state the test names through its real steps.
  void reach(int status) {
    // A failed ASSERT in here returns from this helper alone; the test body that called it carries
    // on.
    answerAndStart();
    ASSERT_TRUE(stepUntil([&] { return regeng().getStatus() == status; })) << regeng().getStatus();
  }
  void openDialog() {
    node = LaunchUtils::getCcsViewByName(RegengAlertMediator::kLayout);
    ASSERT_TRUE(node);
    node->setPosition(pf::Vec2(569, 320));
    scene->addChild(node);
    alert = std::make_unique<RegengAlertMediator>(node);
  }
  std::shared_ptr<pf::Button> button(const char* name) const {
    return std::dynamic_pointer_cast<pf::Button>(alert->findViewByName(name));
  }
  // A hidden label gives the same empty string as a missing one, so a test that expects "" checks
  // that nothing is shown.
  std::string text(const char* name) const {
    auto t = std::dynamic_pointer_cast<pf::Text>(alert->findViewByName(name));
    return t && t->isVisible() ? t->getString() : "";
  }

  pf::ScenePtr scene;
  pf::NodePtr node;
  std::unique_ptr<RegengAlertMediator> alert;
  int cancels = 0;
};

TEST_F(RegengViews, ADialogOpenedWhileDownloadingCountsDownTenSecondsWithTheGreenButtonGrey) {
  serve({{"res/a.png", "a", 9.0 * 1024 * 1024}, {"res/b.png", "b"}}, 124, 5);
  // With the file answers held back the update stays in DOWNLOADING for as long as the countdown
  // is watched.
  holdFiles = true;
  reach(RegengStatus::DOWNLOADING);
  openDialog();
  ASSERT_TRUE(button("Button_green")->isVisible());
  EXPECT_EQ(button("Button_green")->getTitleText(), "隐藏弹窗");
  EXPECT_FALSE(button("Button_yellow")->isVisible());
  // The expected x is 320, halfway between 180 and 460.
  EXPECT_FLOAT_EQ(button("Button_green")->getPosition().x, (180.f + 460.f) / 2) << "one button stands in the middle";
  EXPECT_TRUE(node->isVisible()) << "a large update's dialog shows";
  testsupport::screenshot("launch_regeng_alert_downloading");
  std::vector<std::string> counts;
  // The label is read before the second is run, so pass 0 sees 10 and pass 9 sees 1. Pass 10 comes
  // after ten full seconds: the label is gone, and the button is enabled and back to full colour.
  for (int s = 0; s < 11; ++s) {
    counts.push_back(text("Text_countdown"));
    EXPECT_EQ(button("Button_green")->isEnabled(), s == 10) << s << " s";
    EXPECT_EQ(button("Button_green")->getColor().g == 255, s == 10) << "grey while counting, " << s << " s";
    run(1.0f, 0.05f);
  }
  EXPECT_EQ(counts.front(), "10秒后可隐藏");
  EXPECT_EQ(counts[9], "1秒后可隐藏");
  EXPECT_EQ(counts[10], "");
}

TEST_F(RegengViews, AStatusWithoutButtonsCentresTheTextAndRunsNoCountdown) {
  serve({{"res/a.png", "a"}});
  // Has to be set before reach(), which starts the update.
  params["lastForceVer"] = 123;
  holdFiles = true;
  reach(RegengStatus::DOWNLOADING);
  openDialog();
  EXPECT_FALSE(button("Button_green")->isVisible());
  EXPECT_FALSE(button("Button_yellow")->isVisible());
  EXPECT_FALSE(alert->isCountingDown());
  const pf::NodePtr info = alert->findViewByName("Panel_info");
  EXPECT_FLOAT_EQ(info->getPosition().y, 380.f / 2) << "centred in the body";
}

TEST_F(RegengViews, AForcedUpdateNeverOffersToPutItOffOrHideIt) {
  for (int status = 0; status <= 8; ++status) {
    for (int b = 1; b <= 2; ++b) {
      // The key ends in three digits: 0 for a forced or 1 for an optional update, the status, and
      // the button. StrRegengBtnTitle062 is the second button of a forced update in status 6.
      const std::string forced = LaunchStrings::get("StrRegengBtnTitle0" + std::to_string(status) + std::to_string(b));
      const std::string optional = LaunchStrings::get("StrRegengBtnTitle1" + std::to_string(status) + std::to_string(b));
      EXPECT_NE(forced, "暂不更新");
      EXPECT_NE(forced, "隐藏弹窗");
      for (const std::string& t : {forced, optional}) {
        EXPECT_TRUE(t.empty() || t == "立即更新" || t == "继续下载" || t == "退出游戏" || t == "暂不更新" ||
                    t == "隐藏弹窗")
            << t;
      }
    }
  }
}

TEST_F(RegengViews, UpdateNowOffWifiGivesLeaveBeforeStarting) {
  serve({{"res/a.png", "a", 9.0 * 1024 * 1024}, {"res/b.png", "b", 1}}, 124, 5);
  bridge->network = 0;
  reach(RegengStatus::FLIST_COMPLETE);
  openDialog();
  run(0.1f);
  EXPECT_NE(text("Text_nowifi_warning"), "");
  ASSERT_EQ(button("Button_green")->getTitleText(), "立即更新");
  // Calls the mediator's handler directly, so the test doesn't depend on where the button lies on
  // the screen.
  alert->onButton("Button_green");
  EXPECT_TRUE(regeng().getNonWifiDownload());
  ASSERT_TRUE(stepUntil([this] { return regeng().getStatus() == RegengStatus::COMPLETE; }))
      << "with the leave, no pause after the first file";
  EXPECT_EQ(alert->getShownStatus(), RegengStatus::COMPLETE);
  EXPECT_EQ(text("Text_nowifi_warning"), "");
}

TEST_F(RegengViews, ASmallUpdateThatFailsNeverShowsItsDialogAndLeaves) {
  serve({{"res/a.png", "a"}});
  // The body no longer matches the one given to serve(), so the download can't end well.
  files["/res/res/a.png"] = "wrong";
  holdFiles = true;
  reach(RegengStatus::DOWNLOADING);
  openDialog();
  EXPECT_FALSE(node->isVisible()) << "a small update's dialog stays hidden";
  // The hold is lifted before the waiting requests are answered; a file asked for again then gets
  // "wrong" from the table as well.
  holdFiles = false;
  for (int id : server->waiting()) server->answer(id, 200, "wrong");
  ASSERT_TRUE(stepUntil([this] { return regeng().getStatus() == RegengStatus::FAIL; }));
  EXPECT_FALSE(node->isVisible());
  // Nobody can press a button on a hidden dialog, so the failure itself must send the cancel
  // event, and just once.
  EXPECT_EQ(cancels, 1);
}

}  // namespace
}  // namespace mj::launch::test
