/*
 * Checks how UpdateManager decides on a package update, tracks its download and answers version
 * checks. Offers go in through didGetData() or responseVersion(), or come from the fixture's
 * server after requestVersion(). Download events go in under e_middle_ names, and the manager
 * passes them on under names of its own. Results are read from its getters, from the bus, and from
 * the list of calls the bridge recorded, which keeps growing through a test.
 */
#include <gtest/gtest.h>

#include <functional>

#include "launch/RegengFixture.h"
#include "launch/models/update/UpdateManager.h"
#include "launch/utils/LaunchMsgManager.h"
#include "launch/utils/LaunchUserDefaultManager.h"

namespace mj::launch::test {
namespace {

class UpdateManagerTest : public RegengFixture {
 protected:
  UpdateManager& update() { return gLaunchMgr().getUpdateManager(); }
  // With both flags left at 0 this is an optional update that isn't silent.
  static pf::Table offer(const std::string& ver, const std::string& url, int force = 0, int silent = 0) {
    return {{"newAppVer", ver}, {"newAppUrl", url}, {"newAppMd5", "abc"}, {"newAppForce", force},
            {"newAppSilence", silent}};
  }
  int count(const std::string& prefix) const {
    int n = 0;
    // rfind() with position 0 can match only at the start of the string, so this adds 1 for a call
    // that begins with the prefix.
    for (const auto& c : bridge->calls) n += c.rfind(prefix, 0) == 0;
    return n;
  }
};

TEST_F(UpdateManagerTest, ANewerInstalledPackageVersionIsAnUpdateAndNothingElseIs) {
  struct Case {
    const char* offered;
    const char* url;
    bool update;
  };
  // The installed version is 2.10.1. The 2.9.9 row shows that parts are compared as numbers, since
  // as text "9" would sort after "10". An offer without a version or without an address is no
  // update.
  const Case cases[] = {{"2.10.2", "http://x/a.apk", true}, {"2.10.1", "http://x/a.apk", false},
                        {"2.9.9", "http://x/a.apk", false},  {"3.0", "http://x/a.apk", true},
                        {"2.10.2", "", false},               {"", "http://x/a.apk", false}};
  for (const Case& c : cases) {
    update().didGetData(200, offer(c.offered, c.url));
    EXPECT_EQ(update().hasUpdate(), c.update) << c.offered << " from 2.10.1, url " << c.url;
  }
  // 9.0 would be an update if this answer were read, so the false left by the last case shows that
  // it wasn't.
  update().didGetData(500, offer("9.0", "http://x/a.apk"));
  EXPECT_FALSE(update().hasUpdate()) << "a failed answer leaves the last result";
}

TEST_F(UpdateManagerTest, AForcedUpdateIsNeverSilentAndASilentOneDownloadsAtOnceOffTheScreen) {
  // Both flags are set and force wins: silence reads back as false, the type is 2 and nothing
  // downloads.
  update().didGetData(200, offer("2.10.2", "http://x/a.apk", 1, 1));
  EXPECT_EQ(update().getNewAppForce(), true);
  EXPECT_EQ(update().getNewAppSilence(), false);
  EXPECT_EQ(update().getUpdateType(), 2);
  EXPECT_EQ(count("download"), 0);
  EXPECT_TRUE(update().isNeedShowUpdateAtLaunch());

  update().didGetData(200, offer("2.10.2", "http://x/a.apk", 0, 1));
  EXPECT_EQ(update().getUpdateType(), 1);
  // The first offer downloaded nothing, so the one call in the list belongs to this offer.
  EXPECT_EQ(count("download"), 1);
  EXPECT_FALSE(update().isNeedShowUpdateAtLaunch()) << "silent and not yet downloaded";
  EXPECT_FALSE(update().isNeedShowUpdateAtApp());
}

TEST_F(UpdateManagerTest, AManualCheckNeverDownloadsSilentlyAndTurnsWifiOnlyOff) {
  // The last argument tells an automatic check from a manual one. The same silent offer gives type
  // 3 and no download when it is false, and one download when it is true.
  update().responseVersion(pf::Table{{"code", 200}, {"params", offer("2.10.2", "http://x/a.apk", 0, 1)}}, false);
  EXPECT_EQ(count("download"), 0);
  EXPECT_EQ(update().getUpdateType(), 3);
  ASSERT_FALSE(bridge->calls.empty());
  EXPECT_EQ(bridge->calls.back(), "wifiOnly 0");
  update().responseVersion(pf::Table{{"code", 200}, {"params", offer("2.10.2", "http://x/a.apk", 0, 1)}}, true);
  EXPECT_EQ(count("download"), 1);
}

TEST_F(UpdateManagerTest, TheUpdateSceneShowsAtMostOncePerRun) {
  update().didGetData(200, offer("2.10.2", "http://x/a.apk"));
  EXPECT_TRUE(update().isNeedShowUpdateAtLaunch());
  update().setIsDidShowUpdateScene(true);
  // Setting the flag back to false has no effect; once shown, the scene counts as shown.
  update().setIsDidShowUpdateScene(false);
  EXPECT_FALSE(update().isNeedShowUpdateAtLaunch());
  EXPECT_TRUE(update().isNeedShowUpdateAtApp()) << "the game still offers it";
}

TEST_F(UpdateManagerTest, TheProgressNeverGoesBackAndAFailedFinishIsAFailure) {
  update().didGetData(200, offer("2.10.2", "http://x/a.apk"));
  std::vector<int> events;
  regLaunchMsg(this, [&](const std::string&, const BusPayload& p) { events.push_back(p.data.at("status").get<int>()); },
               "e_did_download_update_progress");
  std::vector<int> stored;
  // 20 arrives after 30 and is dropped: the stored value stays 30 and no event goes out, so four
  // inputs give three events.
  for (int p : {10, 30, 20, 40}) {
    sendLaunchMsg("e_middle_did_download_update_progress", pf::Table{{"progress", p}});
    stored.push_back(update().getProgress());
  }
  EXPECT_EQ(stored, (std::vector<int>{10, 30, 30, 40}));
  EXPECT_EQ(events.size(), 3u);
  EXPECT_EQ(update().getDownloadStatus(), DownloadStatus::DOWNLOADING);

  std::vector<std::string> ends;
  for (const char* e : {"e_did_download_finished", "e_did_download_fail"})
    regLaunchMsg(this, [&](const std::string& name, const BusPayload&) { ends.push_back(name); }, e);
  // Result 0 turns the finish into a failure, in the status and in the event sent on. A later
  // finish with result 1 still counts.
  sendLaunchMsg("e_middle_did_download_finished", pf::Table{{"result", 0}});
  EXPECT_EQ(update().getDownloadStatus(), DownloadStatus::FAIL) << "never offered for install";
  sendLaunchMsg("e_middle_did_download_finished", pf::Table{{"result", 1}});
  EXPECT_EQ(update().getDownloadStatus(), DownloadStatus::FINISH);
  // Handlers get the event name in upper case, though it was registered in lower case.
  EXPECT_EQ(ends, (std::vector<std::string>{"E_DID_DOWNLOAD_FAIL", "E_DID_DOWNLOAD_FINISHED"}));
  // The handlers hold references to locals of this test, so they have to go before it returns.
  unregAllLaunchMsg(this);
}

TEST_F(UpdateManagerTest, TheGamesCheckGoesToTheVersionServiceAndAnswersOnTheBus) {
  params = offer("2.10.2", "http://x/a.apk");
  std::optional<pf::Table> answer;
  regLaunchMsg(this, [&](const std::string&, const BusPayload& p) { answer = p.data; }, "e_response_check_update");
  EXPECT_TRUE(update().requestVersion(true));
  // The request is out but no frame has run yet, so the check is still waiting.
  EXPECT_EQ(update().getCheckStatus(), CheckUpdateResult::WAIT_UPDATE);
  ASSERT_TRUE(stepUntil([&] { return answer.has_value(); }));
  EXPECT_EQ(*answer, (pf::Table{{"isAuto", true}, {"code", 200}, {"hasUpdate", true}}));
  EXPECT_EQ(update().getUpdateCheckType(), CheckUpdateType::AUTO);
  unregAllLaunchMsg(this);
}

// Developer builds may hold a version answer back, the launcher's own and the game's alike; an answer
// that does not decode is a failed check at once.
TEST_F(UpdateManagerTest, DeveloperBuildsHoldADecodedVersionAnswerBackButNeverAFailure) {
  if constexpr (!kIsDebug) GTEST_SKIP() << "the delay is a developer setting";
  gLaunchMgr().getUserDefaultManager().setValueForKey(kDebugGetVersionDuration, 2);
  struct Check {
    const char* answered;  // the event that says the answer was handled
    std::function<void()> send;
  };
  const Check checks[] = {
      {"e_response_version", [] { LaunchMain::getInstance().requestVersion(); }},
      {"e_response_check_update", [this] { update().requestVersion(false); }},
  };
  struct Case {
    int status;
    const char* body;
    double delay;
  };
  // Only the first body is a decoded answer and waits the 2 s. An error status and a 200 that
  // isn't JSON must both be reported at once.
  const Case cases[] = {{200, R"({"code":200,"params":{}})", 2.0}, {500, "{}", 0.0}, {200, "<html>busy</html>", 0.0}};
  // Holding the request lets the test choose the moment of the answer, so the measured time leaves
  // out the request's own.
  holdVersion = true;
  for (const Check& check : checks) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(check.answered) + " " + c.body);
      bool answered = false;
      // Registered before the request goes out so that no answer is missed, and removed at the end
      // of the pass because it refers to that pass's flag.
      regLaunchMsg(this, [&](const std::string&, const BusPayload&) { answered = true; }, check.answered);
      check.send();
      const std::optional<int> request = awaitHeldVersionRequest();
      ASSERT_TRUE(request);
      server->answer(*request, c.status, c.body, "application/json");
      const double answeredAt = now();
      // 400 steps of 0.01 s allow 4 s, twice the longest delay expected.
      ASSERT_TRUE(stepUntil([&] { return answered; }, 0.01f, 400));
      EXPECT_NEAR(now() - answeredAt, c.delay, 0.1);
      unregAllLaunchMsg(this);
    }
  }
}

// The game asks after every login; a package without a version server asks nothing and hears a
// failed check at once.
TEST_F(UpdateManagerTest, WithoutAVersionServerTheGamesCheckAsksNothingAndFailsAtOnce) {
  launchSettings().versionServiceHost.clear();
  std::optional<pf::Table> answer;
  regLaunchMsg(this, [&](const std::string&, const BusPayload& p) { answer = p.data; }, "e_response_check_update");
  EXPECT_TRUE(update().requestVersion(true));
  // No step has run since the call, so the answer must have been sent from inside
  // requestVersion(), which still returns true.
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(*answer, (pf::Table{{"isAuto", true}, {"code", 0}, {"hasUpdate", false}}));
  // One second of frames gives a request sent late the time to reach the server's list.
  for (int i = 0; i < 10; ++i) step(0.1f);
  for (const auto& e : server->exchanges()) EXPECT_NE(e.path, "/version_update");
  unregAllLaunchMsg(this);
}

}  // namespace
}  // namespace mj::launch::test
