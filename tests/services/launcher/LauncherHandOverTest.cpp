/*
 * Exercises both directions of the hand-over between app and launcher without a real one of
 * either. AppToLaunch calls end at the bound LaunchSide and LaunchToApp calls at the bound
 * AppSide; two fakes record what arrives and answer from fields the tests set. The bindings are
 * global, so the fixture sets them before each test and clears them afterwards, and the last test
 * runs with no launcher bound.
 */
#include <gtest/gtest.h>

#include <vector>

#include "services/launcher/AppSide.h"
#include "services/launcher/AppToLaunch.h"
#include "launch/LaunchToApp.h"

namespace mj {
namespace {

// The launcher is not part of the app: this side stands in for it and records what reaches it.
class RecordedLauncher : public LaunchSide {
 public:
  std::vector<std::string> messages;
  std::vector<bool> versionChecks;
  pf::Table store = pf::Table::object();
  std::optional<LaunchParams> fetched;
  std::vector<LaunchParams> saved;

  void sendLaunchMsg(const std::string& name, const pf::Table&) override { messages.push_back(name); }
  void requestVersion(bool automatic) override { versionChecks.push_back(automatic); }
  // A key that was never set answers with a null table.
  pf::Table getValueForKey(const std::string& key) override { return store.value(key, pf::Table()); }
  void setValueForKey(const std::string& key, const pf::Table& value) override { store[key] = value; }
  std::optional<LaunchParams> getParams() override { return fetched; }
  void saveParams(std::int64_t time, const pf::Table& params) override {
    saved.push_back({params, time});
    // The time also goes into the store, so a test can see it there as well as in saved.
    store[kLuanchOnlineTime] = time;
  }
};

// The running app as the hand-over sees it: a controller or none, a round in play or not.
class ShownApp : public AppSide {
 public:
  bool controller = true;
  bool roundInPlay = false;
  std::vector<std::string> toasts;

  bool hasController() const override { return controller; }
  // Without a controller no round counts as in play, whatever the flag says.
  bool isRoundInPlay() const override { return controller && roundInPlay; }
  void showToast(const std::string& text) override { toasts.push_back(text); }
};

class LauncherHandOver : public ::testing::Test {
 protected:
  void SetUp() override {
    bindLaunchSide(launcher);
    bindAppSide(app);
  }
  void TearDown() override {
    bindLaunchSide(nullptr);
    bindAppSide(nullptr);
  }
  // The fixture holds its own reference to each fake, so a test can unbind a side and still read
  // or change it.
  std::shared_ptr<RecordedLauncher> launcher = std::make_shared<RecordedLauncher>();
  std::shared_ptr<ShownApp> app = std::make_shared<ShownApp>();
};

TEST_F(LauncherHandOver, UpdateDialogsWaitWhileARoundIsPlayed) {
  struct Case {
    bool appBound, controller, roundInPlay;
    bool sendsAlert, mayShow;
  };
  // The two directions follow different rules. The app sends the alert only with an app bound, a
  // controller present and no round in play. The launcher's own question is refused only for a
  // round in play, so it gets a yes even before the first scene or without an app.
  const std::vector<Case> cases = {
      {true, true, true, false, false},   // at a table in play
      {true, true, false, true, true},    // the settlement screen closed, or the home screen
      {true, false, false, false, true},  // before the first scene
      {false, false, false, false, true}, // no application object yet
  };
  for (const auto& c : cases) {
    // The launcher is shared by the cases; without this the alert of the second case would still
    // be listed in the third.
    launcher->messages.clear();
    app->controller = c.controller;
    app->roundInPlay = c.roundInPlay;
    bindAppSide(c.appBound ? app : nullptr);
    AppToLaunch::autoShowUpdateAlert();
    EXPECT_EQ(launcher->messages, (c.sendsAlert ? std::vector<std::string>{"e_app_auto_show_alert"}
                                                : std::vector<std::string>{}))
        << c.appBound << c.controller << c.roundInPlay;
    EXPECT_EQ(LaunchToApp::shouldAutoShowUpdateAlert(), c.mayShow) << c.appBound << c.controller << c.roundInPlay;
  }
  // The last case left no app bound, and the answer is still yes.
  EXPECT_TRUE(LaunchToApp::shouldExit());
}

TEST_F(LauncherHandOver, OnlineParametersAreHandedOverOnlyWhenNotOlder) {
  launcher->fetched = LaunchParams{{{"a", {{"0", "A"}}}}, 500};
  auto same = AppToLaunch::getOnlineParam(500);
  ASSERT_TRUE(same.has_value());
  EXPECT_EQ(same->time, 500);
  EXPECT_EQ(same->params["a"]["0"], "A");
  ASSERT_EQ(launcher->saved.size(), 1u);
  EXPECT_EQ(launcher->store[kLuanchOnlineTime], 500);

  // The launcher's parameters are from 500, older than the 501 asked for, so nothing is returned
  // and nothing is saved. An equal time, as above, is handed over.
  EXPECT_EQ(AppToLaunch::getOnlineParam(501), std::nullopt);
  EXPECT_EQ(launcher->saved.size(), 1u);

  // The launcher's answer said nothing changed: a time without parameters.
  launcher->fetched = LaunchParams{nullptr, 600};
  // A time with null parameters is still an answer, distinct from the empty optional further down,
  // which means the launcher had nothing to give.
  auto unchanged = AppToLaunch::getOnlineParam(0);
  ASSERT_TRUE(unchanged.has_value());
  EXPECT_TRUE(unchanged->params.is_null());

  launcher->fetched.reset();
  EXPECT_EQ(AppToLaunch::getOnlineParam(0), std::nullopt);
}

TEST_F(LauncherHandOver, ToastsStoreAndChecksPassThrough) {
  // A toast shown without a controller is dropped, not kept for later: once a controller exists,
  // only the second text is in the list.
  app->controller = false;
  LaunchToApp::showToast("before the first scene");
  EXPECT_TRUE(app->toasts.empty());
  app->controller = true;
  LaunchToApp::showToast("已是最新版本");
  EXPECT_EQ(app->toasts, std::vector<std::string>{"已是最新版本"});

  AppToLaunch::setValueForKey(kLuanchUid, 1234);
  EXPECT_EQ(AppToLaunch::getValueForKey(kLuanchUid), 1234);
  AppToLaunch::checkUpdate(true);
  AppToLaunch::checkUpdate(false);
  EXPECT_EQ(launcher->versionChecks, (std::vector<bool>{true, false}));
}

// A plain test, because the fixture would bind a launcher. Reads answer null or an empty optional,
// and the other calls simply return.
TEST(LauncherHandOverWithoutLauncher, EveryCallIsHarmless) {
  bindLaunchSide(nullptr);
  AppToLaunch::autoShowUpdateAlert();
  AppToLaunch::checkUpdate(true);
  AppToLaunch::setValueForKey(kLuanchUid, 1);
  EXPECT_TRUE(AppToLaunch::getValueForKey(kLuanchUid).is_null());
  EXPECT_EQ(AppToLaunch::getOnlineParam(0), std::nullopt);
}

}  // namespace
}  // namespace mj
