/*
 * Runs the download of activity template packages from a loopback file server, from the activity
 * answer that asks for them to the finished or failed event. A test publishes packages, optionally
 * installs an older version on disk, then feeds in an activity list whose rows name a template and
 * the version needed. The manager compares versions, queues what is missing and works through the
 * queue while the test steps the client and polls the file server. The tests then check events,
 * files on disk, failure marks and the statistics sent to the game server.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "services/ManagerRegistry.h"
#include "services/configs/VKEventKeyConfig.h"
#include "services/models/activity/ActivityManager.h"
#include "services/models/st/STManager.h"
#include "services/network/NetCode.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/MsgManager.h"
#include "services/utils/VKData.h"
#include "platform/base/Json.h"
#include "platform/base/LogCapture.h"
#include "platform/base/Md5.h"
#include "platform/net/AssetUpdater.h"
#include "support/hall/LoopbackHttpServer.h"
#include "support/NetworkFixture.h"
#include "support/TempDir.h"

namespace mj {
namespace {

using Event = pf::AssetUpdater::Event;

// Template packages downloaded from a loopback file server: each package's bundled manifest sits
// in a folder of its own on the search paths, its files under /tpl<id>/ on the server.
class ActivityTemplatesTest : public testsupport::NetworkFixture {
 protected:
  // Bundled manifests and downloaded files live in separate folders of the same temporary
  // directory: bundle/ is on the search path and data/ is the writable path. A package can thus be
  // known without being installed.
  void SetUp() override {
    NetworkFixture::SetUp();
    pf::FileUtils::getInstance().setWritablePath(dir.str() + "data/");
    pf::FileUtils::getInstance().addSearchPath(dir.str() + "bundle/", true);
    VKData()[kUid] = 61;
    files.setHandler([this](testsupport::LoopbackHttpServer& http, testsupport::LoopbackHttpServer::Exchange& e) {
      // While held is set, the request gets no answer at all, which keeps a download in progress
      // for as long as a test needs it. A path that was not published gets 404.
      if (held) return;
      const auto found = served.find(e.path);
      http.answer(e.id, found == served.end() ? 404 : 200, found == served.end() ? "" : found->second);
    });
    for (const char* event : {ActivityManager::kTplFinishedEvent, ActivityManager::kTplFailedEvent}) {
      regMsg(this, [this, event](const std::string&, const BusPayload& msg) { ended.push_back({event, msg.data}); }, event);
    }
  }
  // The managers are reset here, while the file server and the maps its handler reads still exist;
  // those are members and go only after TearDown.
  void TearDown() override {
    unregAllMsg(this);
    resetManagerRegistry();
    NetworkFixture::TearDown();
  }
  static ActivityManager& activities() { return *gMgr().getActivityManager(); }
  // The port is read from the running server, so manifests built from this address are valid only
  // for the current test.
  std::string base() const { return "http://127.0.0.1:" + std::to_string(files.port()) + "/"; }
  std::string packageDir(int tpl) const { return dir.str() + "data/" + ActivityManager::activityTplName(tpl) + "/"; }

  // A package on the server at `version` holding its version file and one picture; `badDigest`
  // lists a wrong digest for the picture. The bundled manifest names version "0".
  void publish(int tpl, int version, bool badDigest = false) {
    const std::string root = base() + "tpl" + std::to_string(tpl) + "/";
    const std::map<std::string, std::string> assets = {{"config/VersionConfig.json", std::to_string(version)},
                                                       {"res/bg.png", "PNG" + std::to_string(version)}};
    pf::Table list = pf::Table::object();
    for (const auto& [path, bytes] : assets) {
      // The wrong digest belongs to other bytes, while the picture is served as usual; the
      // download works and only the check can fail.
      list[path] = {{"md5", badDigest && path == "res/bg.png" ? pf::md5Hex("other") : pf::md5Hex(bytes)}};
      served["/tpl" + std::to_string(tpl) + "/files/" + path] = bytes;
    }
    served["/tpl" + std::to_string(tpl) + "/project.manifest"] = pf::dumpJson(
        {{"version", std::to_string(version)}, {"packageUrl", root + "files/"}, {"remoteManifestUrl", root + "project.manifest"},
         {"assets", list}});
    bundle(tpl, "0");
  }
  // Writes over an earlier manifest for the same package, so a test that needs another bundled
  // version must call this after publish.
  void bundle(int tpl, const std::string& version) {
    const std::string root = base() + "tpl" + std::to_string(tpl) + "/";
    const std::string path = dir.str() + "bundle/" + ActivityManager::activityTplManifest(tpl);
    pf::FileUtils::getInstance().createDirectory(path.substr(0, path.rfind('/')));
    pf::FileUtils::getInstance().writeStringToFile(
        pf::dumpJson({{"version", version}, {"packageUrl", root + "files/"}, {"remoteManifestUrl", root + "project.manifest"},
                      {"assets", pf::Table::object()}}),
        path);
  }
  // Writes just the version file, which is what the manager reads to decide whether a package is
  // recent enough.
  void install(int tpl, int version) {
    pf::FileUtils::getInstance().createDirectory(packageDir(tpl) + "config");
    pf::FileUtils::getInstance().writeStringToFile(std::to_string(version), packageDir(tpl) + "config/VersionConfig.json");
  }
  // Pairs are activity id and template id, and several activities may share a template. All rows
  // need the same version, 2 unless given.
  static void answer(std::vector<std::pair<int, int>> activityTpls, int tplVer = 2) {
    pf::Table rows = pf::Table::array();
    for (const auto& [aid, tpl] : activityTpls) rows.push_back({{"id", aid}, {"tplId", tpl}, {"tplVer", tplVer}});
    activities().responseActivityList(NetCode::OK, {{"activitys", rows}});
  }
  // The file server is polled inside the wait, because its requests are answered only when it is
  // polled. n counts finished and failed events together since the list was last cleared.
  bool endedCount(std::size_t n) {
    return stepUntil([&] {
      files.poll(0);
      return ended.size() >= n;
    });
  }
  // The statistics of that id the resource server has heard (events go out as they are added).
  std::size_t statistics(int id) {
    // Twenty short steps let events still on their way reach the server before counting; a count
    // of 0 would otherwise prove little.
    for (int i = 0; i < 20; ++i) step(0.01f);
    std::size_t n = 0;
    for (const auto& sent : server->receivedNamed("st_event")) {
      // The entries are looked for in every array of the record, so the count does not depend on
      // the name of the field that holds them.
      for (const auto& [key, value] : sent.record.items()) {
        if (!value.is_array()) continue;
        for (const pf::Table& entry : value) n += entry.is_object() && entry.value("id", 0) == id;
      }
    }
    return n;
  }

  testsupport::TempDir dir;
  testsupport::LoopbackHttpServer files;
  std::map<std::string, std::string> served;
  // Read by the handler at each request, so a test can switch it in the middle of a download.
  bool held = false;
  // Event name and payload in order of arrival. The finished event has its fields at the top
  // level, the failed one under "data".
  std::vector<std::pair<std::string, pf::Table>> ended;
};

TEST_F(ActivityTemplatesTest, PackagesOfTheNeededVersionStayAndOlderOnesDownloadOnceWithTheFirstActivitysId) {
  // Package 1 already has the needed version 2 and is never published, so trying to download it
  // would fail visibly. Package 2 is at version 1 and must be fetched.
  install(1, 2);
  publish(2, 2);
  install(2, 1);
  // Activities 20 and 21 share template 2. It is queued once and keeps the id of the first row, so
  // the event reports aid 20.
  answer({{10, 1}, {20, 2}, {21, 2}});
  ASSERT_TRUE(endedCount(1));
  // Extra steps after the first event, so that a second one has time to show up before the count
  // is checked.
  for (int i = 0; i < 20; ++i) step(0.01f);
  ASSERT_EQ(ended.size(), 1u) << "package 1 is up to date; package 2 is queued once";
  EXPECT_EQ(ended[0].first, ActivityManager::kTplFinishedEvent);
  EXPECT_EQ(ended[0].second["tplId"], 2);
  EXPECT_EQ(ended[0].second["aid"], 20);
  EXPECT_EQ(ended[0].second["oldVer"], 1);
  // The version now comes from the downloaded file, which replaced the installed 1 with 2.
  EXPECT_EQ(activities().getActivityTplVer(ActivityManager::activityTplName(2)), 2);
  EXPECT_EQ(statistics(kLEActivityUpdateSucc), 1u);
  EXPECT_FALSE(activities().getUpdateingActivityTplById(2));
}

// An installed package's version file is read by the one reader: a version it refuses is none,
// with one line naming the file.
TEST_F(ActivityTemplatesTest, VersionFilesTheReaderRefusesGiveNoVersionAndALine) {
  struct Case {
    const char* what;
    std::string text;
    std::optional<int> version;
  };
  const Case cases[] = {
      {"a bare number", "7", 7},
      {"a map", R"({"version":3})", 3},
      {"not JSON", R"({"version":)", std::nullopt},
      {"nested past the limit", std::string(1000, '[') + std::string(1000, ']'), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // install is used for its folder; the version it writes is overwritten by the case's text on
    // the next line. All cases use package 5, so the version has to be read from disk at each
    // call.
    install(5, 0);
    pf::FileUtils::getInstance().writeStringToFile(c.text, packageDir(5) + "config/VersionConfig.json");
    testsupport::LogCapture log;
    EXPECT_EQ(activities().getActivityTplVer(ActivityManager::activityTplName(5)), c.version);
    const bool named = std::any_of(log.lines.begin(), log.lines.end(), [](const std::string& line) {
      return line.find("activity_tpl_5/config/VersionConfig.json") != std::string::npos;
    });
    // Works both ways: a refused file must be named in the log, and an accepted one must not be.
    EXPECT_EQ(named, !c.version);
  }
}

TEST_F(ActivityTemplatesTest, AnUpToDatePackageFinishesWithoutTheSuccessStatistic) {
  publish(3, 4);
  // publish left a bundled version "0", so this call has to come second. With "4" on both sides
  // there is nothing to download, yet the package is queued because it has no installed version
  // file.
  bundle(3, "4");
  answer({{30, 3}});
  ASSERT_TRUE(endedCount(1));
  EXPECT_EQ(ended[0].first, ActivityManager::kTplFinishedEvent);
  EXPECT_EQ(ended[0].second["oldVer"], nullptr) << "no version file: queued with no oldVer";
  EXPECT_EQ(statistics(kLEActivityUpdateSucc), 0u);
}

TEST_F(ActivityTemplatesTest, AMissingManifestFailsAtOnceAndAWrongDigestFailsThePackage) {
  publish(5, 2, true);
  answer({{40, 4}, {50, 5}});  // package 4 has no bundled manifest
  // No step or poll has run since the answer, so the event can only have been sent from within
  // that call.
  ASSERT_FALSE(ended.empty()) << "failed before the answer returned";
  EXPECT_EQ(ended[0].first, ActivityManager::kTplFailedEvent);
  EXPECT_EQ(ended[0].second["data"]["tplId"], 4);
  EXPECT_FALSE(pf::FileUtils::getInstance().isDirectoryExist(packageDir(4))) << "its folder is deleted";
  EXPECT_TRUE(activities().getUpdateFialedTplId(4));
  ASSERT_TRUE(endedCount(2)) << "the next package started";
  EXPECT_EQ(ended[1].first, ActivityManager::kTplFailedEvent);
  EXPECT_EQ(ended[1].second["data"]["tplId"], 5);
  // The picture with the wrong digest must not remain in the package folder after the failure.
  EXPECT_FALSE(pf::FileUtils::getInstance().isFileExist(packageDir(5) + "res/bg.png"));
  EXPECT_EQ(statistics(kLEActivityUpdateFail), 2u);
}

TEST_F(ActivityTemplatesTest, TheListWaitsWhileTwoPackagesAreQueuedAndAReQueuedFailedPackageDownloads) {
  publish(6, 2);
  publish(7, 2);
  publish(8, 2);
  held = true;
  // With the first download held, one of the three packages has left the queue and two are
  // waiting. That is enough for a new list request to be refused with the updating message.
  answer({{60, 6}, {70, 7}, {80, 8}});
  const SendResult refused = activities().requestActivityList(61);
  EXPECT_FALSE(refused.ok);
  EXPECT_EQ(refused.message, ActivityManager::kUpdating);
  EXPECT_EQ(activities().getQueuedActivityTplCount(), 2u);

  // Package 9 fails for want of its manifest, then a later answer queues it again.
  held = false;
  // Package 9 has not been published, so it has no bundled manifest and gets its failure mark.
  answer({{90, 9}});
  ASSERT_TRUE(endedCount(1));
  ASSERT_TRUE(activities().getUpdateFialedTplId(9));
  publish(9, 2);
  ended.clear();
  answer({{90, 9}});
  ASSERT_TRUE(stepUntil([&] {
    files.poll(0);
    // Packages 6 to 8 may finish during the same wait, so the event is searched for by template id
    // and not by position or count.
    return std::any_of(ended.begin(), ended.end(), [](const auto& e) {
      return e.first == ActivityManager::kTplFinishedEvent && e.second["tplId"] == 9;
    });
  })) << "the held download is released first, so the queue runs";
  // The earlier failure neither blocks the second attempt nor outlives it: the mark is gone once
  // the package finishes.
  EXPECT_FALSE(activities().getUpdateFialedTplId(9));
}

}  // namespace
}  // namespace mj
