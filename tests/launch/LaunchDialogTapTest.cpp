// The launcher's update dialogs as the player uses them: the version server offers an update, the
// launcher shows its scene and dialog, and the player taps a button where it stands on the screen,
// through the event dispatcher, like a finger.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "launch/RegengFixture.h"
#include "launch/models/update/UpdateManager.h"
#include "launch/scenes/RegengScene.h"
#include "launch/scenes/UpdateScene.h"
#include "launch/views/regeng/RegengAlertMediator.h"
#include "launch/views/update/UpdateAlertMediator.h"
#include "platform/ui/Button.h"
#include "support/Tap.h"

namespace mj::launch::test {
namespace {

class LaunchDialogTap : public RegengFixture {
 protected:
  // The dialog of the running launcher scene, when it shows one.
  Mediator* dialog() const {
    pf::Node* scene = pf::Director::getInstance().getRunningScene().get();
    if (auto* regengScene = dynamic_cast<RegengScene*>(scene)) return regengScene->getAlert();
    if (auto* updateScene = dynamic_cast<UpdateScene*>(scene)) return updateScene->getAlert();
    return nullptr;
  }
  std::shared_ptr<pf::Button> button(const char* name) const {
    Mediator* shown = dialog();
    return shown ? std::dynamic_pointer_cast<pf::Button>(shown->findViewByName(name)) : nullptr;
  }
  UpdateManager& update() { return gLaunchMgr().getUpdateManager(); }
  void offerApp() {
    params = {{"newAppVer", "2.10.2"}, {"newAppUrl", "http://x/a.apk"}, {"newAppMd5", "abc"},
              {"newAppForce", 0},      {"newAppSize", 35.5}};
  }
  bool downloadAsked() const {
    for (const auto& call : bridge->calls)
      if (call.rfind("download ", 0) == 0) return true;
    return false;
  }
  bool appStarted = false;
};

TEST_F(LaunchDialogTap, ATapOnADialogButtonDoesWhatTheButtonSays) {
  struct Case {
    const char* what;
    std::function<void()> offer;
    const char* button;
    const char* title;
    float waitBeforeTap;  // seconds after the dialog shows
    std::function<bool()> done;
  };
  const Case cases[] = {
      {"立即更新 off Wi-Fi starts the hot update",
       [this] {
         serve({{"res/a.png", "a", 9.0 * 1024 * 1024}, {"res/b.png", "b", 1}}, 124, 5);
         bridge->network = 0;
       },
       "Button_green", "立即更新", 0,
       [this] { return regeng().getStatus() != RegengStatus::FLIST_COMPLETE; }},
      {"暂不更新 lets the player go on without the hot update",
       [this] {
         serve({{"res/a.png", "a", 9.0 * 1024 * 1024}, {"res/b.png", "b", 1}}, 124, 5);
         bridge->network = 0;
       },
       "Button_yellow", "暂不更新", 0, [this] { return appStarted; }},
      {"隐藏弹窗 after its countdown hides a large hot update",
       [this] {
         serve({{"res/a.png", "a", 9.0 * 1024 * 1024}, {"res/b.png", "b"}}, 124, 5);
         holdFiles = true;
       },
       "Button_green", "隐藏弹窗", 10.5, [this] { return appStarted; }},
      {"立即更新 starts the download of a new version",
       [this] { offerApp(); }, "Button_green", "立即更新", 0,
       [this] { return downloadAsked(); }},
      {"暂不更新 puts off a new version",
       [this] { offerApp(); }, "Button_yellow", "暂不更新", 0,
       [this] { return appStarted; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    relaunch();
    appStarted = false;
    holdFiles = false;
    c.offer();
    LaunchMain::getInstance().start([this] { appStarted = true; });
    ASSERT_TRUE(stepUntil([&] { return button(c.button) && button(c.button)->isVisible(); }, 0.02f));
    run(c.waitBeforeTap + 0.5f, 0.05f);  // the scene has finished entering
    ASSERT_EQ(button(c.button)->getTitleText(), c.title);
    ASSERT_FALSE(c.done());
    testsupport::tap(*button(c.button));
    EXPECT_TRUE(stepUntil([&] { return c.done(); }, 0.02f, 100)) << "the tap did nothing";
  }
}

// While its countdown runs, the grey 隐藏弹窗 takes no tap: the dialog stays and the update goes on.
TEST_F(LaunchDialogTap, TheGreyHideButtonTakesNoTapDuringItsCountdown) {
  serve({{"res/a.png", "a", 9.0 * 1024 * 1024}, {"res/b.png", "b"}}, 124, 5);
  holdFiles = true;
  LaunchMain::getInstance().start([this] { appStarted = true; });
  ASSERT_TRUE(stepUntil([&] { return button("Button_green") && button("Button_green")->isVisible(); }, 0.02f));
  run(0.5f, 0.05f);
  ASSERT_EQ(button("Button_green")->getTitleText(), "隐藏弹窗");
  ASSERT_FALSE(button("Button_green")->isEnabled());
  testsupport::tap(*button("Button_green"));
  run(1.0f, 0.05f);
  EXPECT_FALSE(appStarted);
  EXPECT_EQ(regeng().getStatus(), RegengStatus::DOWNLOADING);
  EXPECT_NE(dialog(), nullptr);
}

}  // namespace
}  // namespace mj::launch::test
