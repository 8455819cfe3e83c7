/*
 * Follows the online parameters from the launcher's request, through the kept answer, to the game,
 * which takes them with AppToLaunch::getOnlineParam. A time links the steps: the stored one goes
 * out with the request, the answer's one is compared with the game's, and a handover stores it for
 * the next request. The fixture's fetch plays both sides by starting the request and answering it
 * from the loopback server.
 */
#include <gtest/gtest.h>

#include "services/launcher/AppToLaunch.h"
#include "launch/LaunchSideBinding.h"
#include "launch/configs/LaunchConfig.h"
#include "launch/utils/LaunchOnlineParamManager.h"
#include "launch/utils/LaunchLog.h"
#include "launch/utils/LaunchUserDefaultManager.h"
#include "launch/LaunchFixture.h"

namespace mj::launch::test {
namespace {

class LaunchOnlineParams : public LaunchFixture {
 protected:
  // The file name is set before a test first asks for the store, and the binding is what lets
  // AppToLaunch reach the launcher.
  void SetUp() override {
    LaunchFixture::SetUp();
    launchSettings().kLaunchUserDefaultFileName = "launch_store.dat";
    bindLaunchSide(std::make_shared<LaunchSideBinding>());
  }
  LaunchOnlineParamManager& params() { return gLaunchMgr().getOnlineParamManager(); }
  // Starts the fetch and answers it with the body.
  testsupport::LoopbackHttpServer::Exchange fetch(const std::string& body, int status = 200) {
    // Counting first makes a second fetch in the same test wait for its own request instead of
    // finding the earlier one.
    const std::size_t before = exchangesTo("/client_parameter").size();
    params().start();
    EXPECT_TRUE(stepUntil([&] { return exchangesTo("/client_parameter").size() > before; }));
    const auto sent = exchangesTo("/client_parameter").back();
    server->answer(sent.id, status, body, "application/json");
    run(0.2f);
    return sent;
  }
  std::int64_t storedTime() {
    return gLaunchMgr().getUserDefaultManager().getValueForKey(kLuanchOnlineTime).get<std::int64_t>();
  }
};

TEST_F(LaunchOnlineParams, TheFirstRequestCarriesTimeZeroAndTheDesktopType) {
  const auto sent = fetch(R"({"code":200,"time":1700000000,"params":{"singleOpen":"1"}})");
  EXPECT_EQ(sent.query.at("time"), "0");
  EXPECT_EQ(sent.query.at("type"), "2") << "desktop builds are not Android";
  EXPECT_EQ(sent.headers.at("content-type"), "Content-Type=application/x-www-form-urlencoded");

  const auto handed = AppToLaunch::getOnlineParam(0);
  ASSERT_TRUE(handed);
  EXPECT_EQ(handed->time, 1700000000);
  EXPECT_EQ(handed->params, (pf::Table{{"singleOpen", "1"}}));
  run(0.2f);
  EXPECT_EQ(storedTime(), 1700000000) << "the time handed over is sent at the next launch";
  EXPECT_EQ(fetch(R"({"code":201,"time":1700000000})").query.at("time"), "1700000000");
}

TEST_F(LaunchOnlineParams, AnEqualTimeHandsOverAgainAndAnOlderOneHandsNothing) {
  fetch(R"({"code":200,"time":500,"params":{"a":1}})");
  // The comparison includes equality: the kept 500 is handed to a game at 500, but not to one at
  // 501. Handing over leaves the answer in place, so a repeated call succeeds too.
  EXPECT_TRUE(AppToLaunch::getOnlineParam(500)) << "the game holds the same time";
  EXPECT_TRUE(AppToLaunch::getOnlineParam(500)) << "and again";
  EXPECT_FALSE(AppToLaunch::getOnlineParam(501)) << "the game holds newer ones";
}

TEST_F(LaunchOnlineParams, CodeTwoHundredOneHandsTheTimeOverWithoutParameters) {
  fetch(R"({"code":201,"time":800})");
  const auto handed = AppToLaunch::getOnlineParam(700);
  ASSERT_TRUE(handed);
  EXPECT_EQ(handed->time, 800);
  EXPECT_TRUE(handed->params.is_null());
  run(0.2f);
  EXPECT_EQ(storedTime(), 800);
}

TEST_F(LaunchOnlineParams, FailedAnswersKeepNothingAndStoreNothing) {
  struct Case {
    int status;
    const char* body;
  };
  // One case for each way to fail: a bad HTTP status with a good body, a body that is not JSON,
  // and a good status with a refused code. The time 9 must not reach the store from either body
  // that carries it.
  const Case cases[] = {{500, R"({"code":200,"time":9})"}, {200, "not json"}, {200, R"({"code":404,"time":9})"}};
  for (const Case& c : cases) {
    fetch(c.body, c.status);
    EXPECT_FALSE(params().getParams()) << c.body;
    EXPECT_FALSE(AppToLaunch::getOnlineParam(0)) << c.body;
    EXPECT_EQ(storedTime(), 0) << c.body;
  }
}

TEST_F(LaunchOnlineParams, AnAnswerWithoutTimeTakesTheTimeOfItsRequest) {
  // The stored 42 goes out as the request's time, and the answer names none, so 42 is kept with
  // the parameters.
  gLaunchMgr().getUserDefaultManager().setValueForKey(kLuanchOnlineTime, 42);
  fetch(R"({"code":200,"params":{}})");
  ASSERT_TRUE(params().getParams());
  EXPECT_EQ(params().getParams()->second, 42);
}

// A refused answer leaves a line in the launcher's log saying why.
TEST_F(LaunchOnlineParams, RefusedAnswersSayWhyInTheLaunchersLog) {
  struct Case {
    const char* body;
    const char* why;
  };
  // "not json" is 8 bytes long, hence the number in the first line. The third body is a valid map,
  // but its code is a string and not a whole number.
  const Case cases[] = {
      {"not json", "jsonDecode: refused 8 bytes: "},
      {"[1,2]", "online parameters refused: no answer, or not a map"},
      {R"({"code":"200","time":9})", "online parameters refused: no whole code or no numeric time"},
  };
  // With the log on and its file off, the lines go to standard output, where they are captured.
  // Both switches are globals that outlive the test, so they are set back at the end.
  kDebugLaunch = true;
  kLaunchLogFile = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    testing::internal::CaptureStdout();
    fetch(c.body);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find(c.why), std::string::npos) << out;
  }
  kDebugLaunch = kLaunchLogFile = kIsDebug;
}

}  // namespace
}  // namespace mj::launch::test
