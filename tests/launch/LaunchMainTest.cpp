#include <gtest/gtest.h>

#include <fstream>

#include "launch/LaunchMain.h"
#include "launch/models/regeng/RegengLaunchManager.h"
#include "launch/models/update/UpdateManager.h"
#include "launch/scenes/LogoScene.h"
#include "launch/scenes/RegengScene.h"
#include "launch/scenes/TransitionScene.h"
#include "launch/scenes/UpdateScene.h"
#include "launch/utils/LaunchLog.h"
#include "launch/utils/LaunchUserDefaultManager.h"
#include "launch/LaunchFixture.h"
#include "platform/engine/TransitionFade.h"

namespace mj::launch::test {
namespace {

// The whole-app update as the next step will answer it: an update is due when a good answer names a
// new version. Records every answer it is handed.
struct AnsweringUpdateManager : UpdateManager {
  // Codes in order of arrival; the tests wait for the first entry to know that an answer has been
  // handled.
  std::vector<int> codes;
  void didGetData(int code, const pf::Table& params) override {
    UpdateManager::didGetData(code, params);
    codes.push_back(code);
    // A good code alone is not enough: 200 with empty params leaves nothing due. The map check
    // comes first because a failed answer need not bring a map.
    due = code == 200 && params.is_object() && params.contains("newAppVer");
  }
  bool hasUpdate() const override { return due; }
  bool due = false;
};

// Adds to the launcher fixture a recording update manager, access to the status file and the
// moment the game was started.
class LaunchStartUp : public LaunchFixture {
 protected:
  void SetUp() override {
    LaunchFixture::SetUp();
    // The factory has to be set before the manager is first asked for; the call at the end of
    // SetUp then creates it, so update is set before a test body runs.
    gLaunchMgr().setFactory<UpdateManager>([this] {
      auto manager = std::make_shared<AnsweringUpdateManager>();
      update = manager.get();
      return manager;
    });
    gLaunchMgr().getUpdateManager();
  }
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // launcher reads it.
  void writeStatus(const std::string& text) { std::ofstream(statusPath()) << text; }
  // An absent file reads as an empty string, which differs from each status the tests write.
  std::string status() const {
    std::ifstream in(statusPath());
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::string statusPath() const { return dir.str() + "OldVersionStatus.txt"; }
  void start() {
    LaunchMain::getInstance().start([this] { appStartedAt = now(); });
  }
  // Finds the first version request only, which is why the tests that loop over cases put in a new
  // server for each case.
  std::optional<int> versionExchange() const {
    for (const auto& e : server->exchanges())
      if (e.path == "/version_update") return e.id;
    return std::nullopt;
  }
  // Runs until the version request is waiting at the server.
  int awaitVersionRequest() {
    // A fatal assertion cannot be used in a function that returns a value, so a request that never
    // comes is recorded as a failure and 0 is returned.
    EXPECT_TRUE(stepUntil([this] { return versionExchange().has_value(); }));
    return versionExchange().value_or(0);
  }
  template <typename T>
  bool isRunning() const {
    // Also false when no scene is running, as the cast of a null pointer gives null.
    return dynamic_cast<T*>(pf::Director::getInstance().getRunningScene().get()) != nullptr;
  }

  // A good answer offering an update, made longer than the launcher takes by a field it ignores.
  static std::string oversizedAnswer() {
    // The padding alone is as long as the limit, so the JSON around it takes the answer over. The
    // answer is otherwise good, which leaves its length as the only reason to refuse it.
    return R"({"code":200,"params":{"newAppVer":"3.0","pad":")" + std::string(LaunchMain::kMaxVersionAnswerBytes, 'x') +
           R"("}})";
  }

  // Not owned: the launcher's registry keeps the manager, and it outlives the LaunchMain::reset()
  // calls in the loops below.
  AnsweringUpdateManager* update = nullptr;
  std::optional<double> appStartedAt;
};

TEST_F(LaunchStartUp, AFirstLaunchStartsTheGameAfterTheLogoAndKeepsTheLateAnswer) {
  start();
  const int request = awaitVersionRequest();
  EXPECT_TRUE(isRunning<LogoScene>());
  // Runs to an absolute time, whatever the wait for the request has used: if that took 0.1 s, this
  // runs 2.3 s more.
  run(2.4f - static_cast<float>(now()));
  EXPECT_FALSE(appStartedAt);
  // Reaches 2.55 s, just past the end of the logo at 2.5 s.
  run(0.15f);
  ASSERT_TRUE(appStartedAt) << "no status file: nothing was due last time, so nothing waits";
  EXPECT_NEAR(*appStartedAt, 2.5, 0.06);
  EXPECT_EQ(LaunchMain::getInstance().getStatus(), LaunchStatus::END);
  EXPECT_FALSE(std::filesystem::exists(statusPath()));

  // At 3.0 s the game has been running for half a second, so this answer can no longer affect the
  // start.
  run(3.0f - static_cast<float>(now()));
  server->answer(request, 200, R"({"code":200,"params":{"newAppVer":"3.0","newAppUrl":"http://cdn.example/a.apk"}})",
                 "application/json");
  ASSERT_TRUE(stepUntil([this] { return !update->codes.empty(); }));
  EXPECT_EQ(update->codes, std::vector<int>{200});
  EXPECT_EQ(status(), "1") << "the answer handled after the start is still written";
  EXPECT_EQ(LaunchMain::getInstance().getVersionStatus(), VersionStatus::UPDATE);
}

TEST_F(LaunchStartUp, AStatusOnDiskWaitsInTheTransitionSceneUntilTheAnswerFails) {
  writeStatus("1");
  start();
  const int request = awaitVersionRequest();
  // The logo ended at 2.5 s; the status on disk makes the launcher wait where a first launch would
  // have started the game.
  run(2.6f - static_cast<float>(now()));
  EXPECT_TRUE(isRunning<TransitionScene>());
  EXPECT_EQ(LaunchMain::getInstance().getStatus(), LaunchStatus::SHOWTRANSITION);
  run(2.0f);
  EXPECT_FALSE(appStartedAt);

  server->answer(request, 500, "{}");
  ASSERT_TRUE(stepUntil([this] { return !update->codes.empty(); }, 0.01f));
  const double failedAt = now();
  // The managers are handed 0 and not the HTTP status 500.
  EXPECT_EQ(update->codes, std::vector<int>{0});
  ASSERT_TRUE(stepUntil([this] { return appStartedAt.has_value(); }, 0.01f, 100));
  EXPECT_NEAR(*appStartedAt - failedAt, TransitionScene::kFinishSeconds, 0.03) << "finished on the re-decision";
  EXPECT_EQ(status(), "1") << "a failed answer leaves the status file alone";
}

TEST_F(LaunchStartUp, APackageWithoutAVersionServerAsksNothingAndStartsAfterTheLogo) {
  launchSettings().versionServiceHost.clear();
  start();
  // No step lies between the start and this check, so the failure is reported inside start()
  // itself.
  EXPECT_EQ(update->codes, std::vector<int>{0}) << "counts as a failed answer at once";
  run(2.6f);
  ASSERT_TRUE(appStartedAt);
  EXPECT_NEAR(*appStartedAt, 2.5, 0.06);
  for (const auto& e : server->exchanges()) {
    EXPECT_NE(e.path, "/version_update");
    EXPECT_NE(e.path, "/client_parameter");
  }
}

TEST_F(LaunchStartUp, AnAppUpdateDueAtLaunchFadesTheUpdateSceneInWhenTheLogoEnds) {
  writeStatus("1");
  start();
  server->answer(awaitVersionRequest(), 200,
                 R"({"code":200,"params":{"newAppVer":"3.0","newAppUrl":"http://cdn.example/a.apk"}})", "application/json");
  ASSERT_TRUE(stepUntil([this] { return !update->codes.empty(); }));
  // The answer is already in hand, yet the logo still shows at 2.45 s: an early answer does not
  // cut it short.
  run(2.45f - static_cast<float>(now()));
  EXPECT_TRUE(isRunning<LogoScene>());
  ASSERT_TRUE(stepUntil([this] { return isRunning<UpdateScene>(); }, 0.01f));
  EXPECT_EQ(LaunchMain::getInstance().getStatus(), LaunchStatus::SHOWUPDATE);
  const pf::TransitionFadePtr fade = pf::Director::getInstance().getTransition();
  ASSERT_TRUE(fade) << "the update scene fades in";
  EXPECT_FLOAT_EQ(fade->getDuration(), 0.2f);
  // Longer than the fade of 0.2 s, so the transition must be over.
  run(0.25f);
  EXPECT_FALSE(pf::Director::getInstance().isInTransition());
}

TEST_F(LaunchStartUp, NothingWithinTwentySecondsTimesOutAndStarts) {
  writeStatus("3");
  start();
  // The request is left unanswered on purpose, so that only the timeout can end the wait.
  awaitVersionRequest();
  // Stops at 22.4 s, a tenth before the timeout at 2.5 + 20 s; the next 0.2 s cross it.
  run(2.5f + TransitionScene::kTimeOutSeconds - 0.1f - static_cast<float>(now()));
  EXPECT_FALSE(appStartedAt);
  EXPECT_TRUE(isRunning<TransitionScene>());
  run(0.2f);
  ASSERT_TRUE(appStartedAt);
  EXPECT_NEAR(*appStartedAt, 22.5, 0.06);
  EXPECT_TRUE(gLaunchMgr().getRegengManager().getIsBackDownLoad()) << "what still downloads goes on behind the game";
}

TEST_F(LaunchStartUp, AnswersThatAreNoGoodAnswerCountAsCodeZeroAndLeaveTheStatusFile) {
  struct Case {
    int status;
    std::string body;
    int code;  // as the managers are handed it
  };
  // In order: a good body under another HTTP status, text that is no JSON, a code given as a
  // string, a numeric code that is passed on as it is, and an answer over the size limit.
  const Case cases[] = {
      {207, R"({"code":200,"params":{"newAppVer":"3.0"}})", 0},
      {200, "<html>busy</html>", 0},
      {200, R"({"code":"200"})", 0},
      {200, R"({"code":404})", 404},
      {200, oversizedAnswer(), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body.substr(0, 80));
    writeStatus("2");
    LaunchMain::reset();
    LaunchMain& main = LaunchMain::getInstance();
    // Asks without start(), so no logo or scene takes part and only the handling of the answer is
    // tested.
    main.requestVersion();
    EXPECT_EQ(update->getCheckStatus(), CheckUpdateResult::WAIT_UPDATE);
    const int request = awaitVersionRequest();
    server->answer(request, c.status, c.body, "application/json");
    // Drops what earlier cases recorded; the answer is handled during the steps that follow, so
    // its own code is not lost.
    update->codes.clear();
    ASSERT_TRUE(stepUntil([this] { return !update->codes.empty(); }));
    EXPECT_EQ(update->codes, std::vector<int>{c.code});
    EXPECT_EQ(main.getVersionStatus(), VersionStatus::NONE);
    EXPECT_EQ(status(), "2");
    // A new server has no earlier requests, so the next case cannot mistake this one's for its
    // own. Its port differs, so the settings must follow.
    server = std::make_unique<testsupport::LoopbackHttpServer>();
    launchSettings().versionServicePort = server->port();
  }
}

// A version answer the launcher cannot use leaves a line in its log saying why.
TEST_F(LaunchStartUp, RefusedVersionAnswersSayWhyInTheLaunchersLog) {
  struct Case {
    int status;
    std::string body;
    const char* why;
  };
  // The HTML text is 17 bytes long. The second body is valid JSON but an array, and the third is
  // refused for its HTTP status although its body is a good map.
  const Case cases[] = {
      {200, "<html>busy</html>", "jsonDecode: refused 17 bytes: "},
      {200, "[1]", "version answer refused: no answer, or not a map"},
      {500, R"({"code":200})", "version answer refused: no answer, or not a map"},
      {200, oversizedAnswer(), "version answer refused: the answer is longer than 1048576 bytes"},
  };
  kDebugLaunch = true;
  kLaunchLogFile = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body.substr(0, 80));
    LaunchMain::reset();
    LaunchMain::getInstance().requestVersion();
    const int request = awaitVersionRequest();
    testing::internal::CaptureStdout();
    server->answer(request, c.status, c.body, "application/json");
    update->codes.clear();
    const bool answered = stepUntil([this] { return !update->codes.empty(); });
    // Ends the capture before the assertion below can leave the test, because gtest allows only
    // one capture of standard output at a time.
    const std::string out = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(answered);
    EXPECT_NE(out.find(c.why), std::string::npos) << out;
    server = std::make_unique<testsupport::LoopbackHttpServer>();
    launchSettings().versionServicePort = server->port();
  }
  kDebugLaunch = kLaunchLogFile = kIsDebug;
}

TEST_F(LaunchStartUp, TheVersionRequestNamesPlatformChannelAndVersionWithItsOneHeader) {
  start();
  awaitVersionRequest();
  const auto sent = exchangesTo("/version_update");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].method, "GET");
  // The channel and version are the desktop bridge's fixed values, so a change there changes this
  // query too.
  const std::map<std::string, std::string> query = {{"platform", "1"}, {"channel", "0"}, {"appVer", "t.2.10.1"}};
  EXPECT_EQ(sent[0].query, query);
  EXPECT_EQ(sent[0].headers.at("content-type"), "Content-Type=application/x-www-form-urlencoded");
  EXPECT_EQ(update->getUpdateCheckType(), CheckUpdateType::AUTO);
  EXPECT_EQ(gLaunchMgr().getRegengManager().getCheckStatus(), CheckUpdateResult::WAIT_UPDATE);
  EXPECT_EQ(exchangesTo("/client_parameter").size(), 1u) << "the online parameters are asked for with it";
}

TEST_F(LaunchStartUp, AGoodAnswerBeforeTheLogoEndsIsKeptAndStartsTheGameWhenNothingIsDue) {
  writeStatus("1");
  start();
  server->answer(awaitVersionRequest(), 200, R"({"code":200,"params":{}})", "application/json");
  ASSERT_TRUE(stepUntil([this] { return !update->codes.empty(); }));
  // A good answer with nothing to offer replaces the old status, so the next launch does not wait
  // because of it.
  EXPECT_EQ(status(), "0");
  run(2.55f - static_cast<float>(now()));
  ASSERT_TRUE(appStartedAt);
  EXPECT_NEAR(*appStartedAt, 2.5, 0.06);
}

// A resource update as the hot update will answer it: due after a good answer, its file list
// fetched from its first start on until the test completes it.
struct FetchingRegengManager : RegengLaunchManager {
  void didGetData(int code, const pf::Table&) override { due = code == 200; }
  bool hasRegeng() const override { return due; }
  void start() override { ++starts; }
  // While an update is due, exactly one of this and isNeedShowRegeng() holds; setting listComplete
  // moves the launcher from waiting to showing.
  bool isWaitDownloadFlist() const override { return due && !listComplete; }
  bool isNeedShowRegeng() const override { return due && listComplete; }
  bool due = false, listComplete = false;
  int starts = 0;
};

TEST_F(LaunchStartUp, AResourceUpdateAloneFetchesItsListDuringTheLogoAndTheTransitionSceneWaitsForIt) {
  auto regeng = std::make_shared<FetchingRegengManager>();
  // The factory hands out the test's own object, so flags changed here are seen by the launcher.
  // It is set before start(), ahead of the launcher's use of the manager.
  gLaunchMgr().setFactory<RegengLaunchManager>([regeng] { return regeng; });
  writeStatus("2");
  start();
  server->answer(awaitVersionRequest(), 200, R"({"code":200,"params":{"newResVer":9}})", "application/json");
  ASSERT_TRUE(stepUntil([this] { return !update->codes.empty(); }));
  EXPECT_EQ(regeng->starts, 1) << "started at once, while the logo shows";
  EXPECT_EQ(status(), "2");

  run(2.6f - static_cast<float>(now()));
  EXPECT_TRUE(isRunning<TransitionScene>()) << "the list is not complete at the logo's end";
  EXPECT_FALSE(appStartedAt);
  run(1.0f);
  // Set before the message goes out, so that whoever reacts to it finds the list complete.
  regeng->listComplete = true;
  sendLaunchMsg(kEventRegengFlistComplete);
  const double completedAt = now();
  ASSERT_TRUE(stepUntil([this] { return isRunning<RegengScene>(); }));
  EXPECT_NEAR(now() - completedAt, TransitionScene::kFinishSeconds, 0.03) << "the hot-update scene follows";
  const pf::TransitionFadePtr fade = pf::Director::getInstance().getTransition();
  ASSERT_TRUE(fade) << "the hot-update scene fades in";
  EXPECT_FLOAT_EQ(fade->getDuration(), 0.2f);
  run(0.25f);  // its dialog comes when the fade is over
  EXPECT_FALSE(appStartedAt);
  // Declining the dialog starts the game, while the download is marked to go on in the background.
  sendLaunchMsg("e_regeng_alert_cancel");
  ASSERT_TRUE(stepUntil([this] { return appStartedAt.has_value(); }));
  EXPECT_TRUE(regeng->getIsBackDownLoad());
}

TEST_F(LaunchStartUp, DeveloperBuildsHoldAReceivedAnswerBackButNeverAFailure) {
  if constexpr (!kIsDebug) GTEST_SKIP() << "the delay is a developer setting";
  gLaunchMgr().getUserDefaultManager().setValueForKey(kDebugGetVersionDuration, 2);
  struct Case {
    int status;
    double delay;
  };
  // With a delay of 2 s stored, the good answer is handled about 2 s after it is sent and the
  // failed one at once.
  for (const Case c : {Case{200, 2.0}, Case{500, 0.0}}) {
    LaunchMain::reset();
    update->codes.clear();
    server = std::make_unique<testsupport::LoopbackHttpServer>();
    launchSettings().versionServicePort = server->port();
    LaunchMain::getInstance().requestVersion();
    server->answer(awaitVersionRequest(), c.status, R"({"code":200})", "application/json");
    const double answeredAt = now();
    // 400 steps of 0.01 s allow 4 s, twice the delay, so a late answer fails the timing check
    // below and not this wait.
    ASSERT_TRUE(stepUntil([this] { return !update->codes.empty(); }, 0.01f, 400)) << c.status;
    EXPECT_NEAR(now() - answeredAt, c.delay, 0.1) << c.status;
  }
}

}  // namespace
}  // namespace mj::launch::test
