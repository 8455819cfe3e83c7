/*
 * Plays resource updates from the version answer to the installed files, against the fixture's
 * loopback server and a temporary device directory. The server's files and the answer come from
 * serve(); a test then either runs the whole launcher with launch() or hands the answer straight
 * to the manager. Downloads are staged and journaled in regeng_temp, built into regeng_new and end
 * up in regeng, which the next boot reads. The tests break into this path with wrong bytes,
 * planted links, a full disk and a stop between steps, and check which version remains in use.
 * Statuses are recorded with their times as messages arrive.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sys/resource.h>

#include <csignal>

#include "app/boot/Boot.h"
#include "launch/RegengFixture.h"
#include "launch/utils/LaunchMsgManager.h"
#include "launch/utils/LaunchUserDefaultManager.h"
#include "launch/scenes/RegengScene.h"
#include "launch/views/public/SceneBackgroundMediator.h"
#include "support/Screenshot.h"

namespace mj::launch::test {
namespace {

// Stands in for a disk that fills up: while it lasts, no file grows past the limit and a write past
// it fails (the signal that would end the process is ignored, as it is for a full disk).
class FileSizeLimit {
 public:
  // Only the soft limit is lowered, because an ordinary process can't raise its hard limit again
  // once it has been reduced. The limit holds for each file separately and for the whole process,
  // so small files are still written in full while it lasts.
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  // The limit goes back before the signal handling does, so there is no moment in which a write
  // could hit the low limit with the fatal default action in force.
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previous_);
  }
  // A copy would restore the saved limit a second time, possibly while another guard is still
  // meant to be active.
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  void (*previous_)(int) = SIG_DFL;
};

class RegengFlow : public RegengFixture {
 protected:
  void SetUp() override {
    RegengFixture::SetUp();
    listen();
  }
  // Records the status carried by each of these messages together with the time it arrived. The
  // listeners belong to the launcher of the moment: a test that checks statuses after relaunch()
  // clears the old ones and calls this again.
  void listen() {
    for (const char* name : {"e_regeng_status_downloading", "e_regeng_status_complete", "e_regeng_status_back_downloading",
                             "e_regeng_status_back_complete", "e_regeng_status_fail", "e_regeng_status_pause",
                             "e_regeng_status_flist_downloading", "e_regeng_status_flist_complete"}) {
      regLaunchMsg(this, [this](const std::string&, const BusPayload& p) {
        seen.push_back({now(), p.data.at("status").get<int>()});
      }, name);
    }
  }
  void launch() {
    // Cleared first, so that waiting for the game to start can't be satisfied by the start of an
    // earlier launch in the same test.
    appStartedAt.reset();
    LaunchMain::getInstance().start([this] { appStartedAt = now(); });
  }
  // The next start of the device: the boot's check of the hot-update directory, from the built-in
  // resource version.
  void boot() {
    // The file reader loses its search paths and the version falls back to the built-in one.
    // Whatever version and contents a test sees afterwards were found on disk by the boot, not
    // left over in memory.
    pf::FileUtils::reset();
    pf::FileUtils::getInstance().setWritablePath(dir.str());
    kResVersion = kBuiltInResVersion;
    Boot b(Boot::Options{});
    b.initPath();
    b.checkRegengVersion();
  }
  std::vector<int> statuses() const {
    std::vector<int> s;
    for (const auto& [at, status] : seen) s.push_back(status);
    return s;
  }
  // Gives the first time a status was seen, which matters for DOWNLOADING, as it can arrive
  // several times in one update.
  std::optional<double> timeOf(int status) const {
    for (const auto& [at, s] : seen)
      if (s == status) return at;
    return std::nullopt;
  }

  std::vector<std::pair<double, int>> seen;
  std::optional<double> appStartedAt;
};

TEST_F(RegengFlow, ALaunchFetchesTheChangedFilesDuringTheLogoInstallsThemAndTheNextBootReadsThem) {
  serve({{"res/hu/probe.txt", "new bytes"}, {"res/hu/same.txt", "same"}});
  package({{"res/hu/same.txt", "same"}});
  launch();
  ASSERT_TRUE(stepUntil([this] { return appStartedAt.has_value(); }, 0.02f));
  ASSERT_TRUE(timeOf(RegengStatus::COMPLETE));
  // Finishing within the logo's time is what lets the game start on the new files without a scene
  // for the update.
  EXPECT_LT(*timeOf(RegengStatus::COMPLETE), LaunchMain::kLogoSeconds);
  EXPECT_EQ(statuses(), (std::vector<int>{RegengStatus::FLIST_DOWNLOADING, RegengStatus::FLIST_COMPLETE,
                                          RegengStatus::DOWNLOADING, RegengStatus::DOWNLOADING,
                                          RegengStatus::COMPLETE}));
  EXPECT_EQ(fileRequests(), std::vector<std::string>{"res/hu/probe.txt"}) << "the packaged file is not fetched";
  // The record holds the app version and the resource version, separated by a comma. The fixture
  // starts at 123 and serves 124 by default.
  EXPECT_EQ(read("regeng/RegengInfo.txt"), kAppVersion + ",124");
  EXPECT_EQ(read("regeng/res/hu/probe.txt"), "new bytes");
  EXPECT_EQ(kResVersion, 124);
  EXPECT_FALSE(exists("regeng_temp"));
  EXPECT_FALSE(exists("regeng_new"));
  EXPECT_FALSE(regeng().hasRegeng());

  boot();
  EXPECT_EQ(kResVersion, 124);
  EXPECT_TRUE(exists("regeng/flist.txt"));
  // The list names the file with a leading "res/", while the game reads it without, so this passes
  // only if the boot has put the installed set's res folder among the search paths.
  EXPECT_EQ(pf::FileUtils::getInstance().getStringFromFile("hu/probe.txt"), "new bytes");
}

TEST_F(RegengFlow, AFileServedWithWrongBytesFailsThreeTimesStaysAtTheHeadAndIsFetchedFirstNextTime) {
  serve({{"res/hu/a.txt", "a"}, {"res/hu/probe.txt", "good"}, {"res/hu/z.txt", "z"}});
  // Replaced after serve() has computed the list, so the list still carries the digest of "good"
  // and each download of this file fails its check.
  files["/res/res/hu/probe.txt"] = "tampered";
  answerAndStart();
  ASSERT_TRUE(stepUntil([this] { return settled(); }));
  EXPECT_EQ(regeng().getStatus(), RegengStatus::FAIL);
  EXPECT_EQ(requestsTo("/res/res/hu/probe.txt").size(), 3u);
  ASSERT_FALSE(regeng().getQueue().empty());
  EXPECT_EQ(regeng().getQueue().front().file, "res/hu/probe.txt");
  EXPECT_FALSE(exists("regeng_temp/res/hu/probe.txt")) << "bytes that fail their digest are never written";
  EXPECT_FALSE(exists("regeng"));
  // Only the finished file is in the journal. This is what lets the second start skip a.txt and
  // begin with the file that failed.
  EXPECT_EQ(regeng().initTempFlist(), (std::map<std::string, std::string>{{"res/hu/a.txt", md5("a")}}));

  files["/res/res/hu/probe.txt"] = "good";
  // The server keeps its record of requests across relaunch(), so the second run is judged only by
  // the entries after this count.
  const std::size_t before = fileRequests().size();
  relaunch();
  answerAndStart();
  ASSERT_TRUE(stepUntil([this] { return settled(); }));
  EXPECT_EQ(regeng().getStatus(), RegengStatus::COMPLETE);
  const auto all = fileRequests();
  EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<long>(before), all.end()),
            (std::vector<std::string>{"res/hu/probe.txt", "res/hu/z.txt"}));
  EXPECT_EQ(read("regeng/res/hu/a.txt"), "a") << "journaled last time, installed now";
}

// A symbolic link in the staging directory (planted by another program) is never written through.
TEST_F(RegengFlow, AStagedWriteDoesNotFollowASymbolicLink) {
  testsupport::TempDir outside;
  serve({{"res/hu/a.txt", "a"}});
  std::filesystem::create_directories(dir.path() / "regeng_temp");
  // Through this link the staged path res/hu/a.txt would lead to hu/a.txt in the outside
  // directory, which is the place checked below.
  std::filesystem::create_directory_symlink(outside.path(), dir.path() / "regeng_temp" / "res");
  answerAndStart();
  ASSERT_TRUE(stepUntil([this] { return settled(); }));
  EXPECT_EQ(regeng().getStatus(), RegengStatus::FAIL);
  EXPECT_FALSE(std::filesystem::exists(outside.path() / "hu" / "a.txt")) << "nothing written outside";
  EXPECT_FALSE(exists("regeng/res/hu/a.txt"));
}

// A link planted as the installed set's folder is not followed: none of the files it points at go
// into the update installed next, and they stay where they are.
TEST_F(RegengFlow, ALinkPlantedAsTheInstalledSetIsNotCopiedIntoTheNextUpdate) {
  testsupport::TempDir outside;
  std::filesystem::create_directories(outside.path() / "res" / "hu");
  std::ofstream(outside.path() / "res" / "hu" / "planted.txt") << "planted";
  // An update carries over files of the installed set that it doesn't replace, so a followed link
  // would bring planted.txt into the new set.
  std::filesystem::create_directory_symlink(outside.path(), dir.path() / "regeng");
  serve({{"res/hu/a.txt", "a"}});
  answerAndStart();
  ASSERT_TRUE(stepUntil([this] { return settled(); }));
  EXPECT_EQ(regeng().getStatus(), RegengStatus::COMPLETE);
  // The status is taken from the path itself without following it. A plain status would describe
  // the link's target and could never report a link.
  EXPECT_FALSE(std::filesystem::is_symlink(std::filesystem::symlink_status(dir.path() / "regeng")));
  EXPECT_EQ(read("regeng/res/hu/a.txt"), "a");
  EXPECT_FALSE(exists("regeng/res/hu/planted.txt"));
  EXPECT_TRUE(std::filesystem::exists(outside.path() / "res" / "hu" / "planted.txt"));
}

// A hard link planted at a staged file (to the account beside it) is never written through: the
// account keeps its bytes.
TEST_F(RegengFlow, AStagedWriteDoesNotGoThroughAHardLink) {
  serve({{"res/hu/a.txt", "a"}});
  write("account.dat", "account");
  std::filesystem::create_directories(dir.path() / "regeng_temp" / "res" / "hu");
  // Both names now stand for the same file contents. Opening the staged name for writing, even
  // just to empty it, would destroy the account.
  std::filesystem::create_hard_link(dir.path() / "account.dat", dir.path() / "regeng_temp" / "res" / "hu" / "a.txt");
  answerAndStart();
  ASSERT_TRUE(stepUntil([this] { return settled(); }));
  EXPECT_EQ(regeng().getStatus(), RegengStatus::FAIL);
  EXPECT_EQ(read("account.dat"), "account");
  // A missing file reads as an empty string, so this holds whether nothing was installed or
  // something other than the account was.
  EXPECT_NE(read("regeng/res/hu/a.txt"), "account") << "the account is not installed as the update's file";
}

// The disk fills up while the update installs: the installation fails with its reason, and what it
// built and staged goes, so the disk gets that room back and the installed version stays. The next
// start fetches the update again and tries once more, instead of failing the same installation at
// every start.
TEST_F(RegengFlow, AFullDiskDuringTheInstallationClearsWhatItStagedAndTheNextStartFetchesItAgain) {
  const std::string big(256 * 1024, 'b');
  write("regeng/res/hu/a.txt", "old a");
  write("regeng/flist.txt", "local flist = {}");
  write("regeng/RegengInfo.txt", kAppVersion + ",123");
  serve({{"res/hu/a.txt", "new a"}, {"res/hu/big.bin", big}});
  // All of it is staged already, so this start goes straight to the installation.
  write("regeng_temp/flist.zip", flistZip);
  // The journal is left open after its last entry, without the closing braces. It is accepted in
  // that form, as the absence of file requests below shows.
  write("regeng_temp/flist.txt", "local flist = {\n\t{file=\"res/hu/a.txt\", md5=\"" + md5("new a") +
                                     "\"},\n\t{file=\"res/hu/big.bin\", md5=\"" + md5(big) + "\"},");
  write("regeng_temp/res/hu/a.txt", "new a");
  write("regeng_temp/res/hu/big.bin", big);
  {
    // At 64 KiB per file the short a.txt still fits and the 256 KiB big.bin does not, so the
    // installation breaks off after it has begun. The guard ends with this block: the retry below
    // has to write the big file in full.
    const FileSizeLimit fullDisk(64 * 1024);
    answerAndStart();
    ASSERT_TRUE(stepUntil([this] { return settled(); }));
  }
  EXPECT_EQ(regeng().getStatus(), RegengStatus::FAIL);
  EXPECT_EQ(regeng().getFailReason(), RegengManager::FailReason::STORAGE);
  EXPECT_TRUE(fileRequests().empty());
  EXPECT_FALSE(exists("regeng_new")) << "the set it was building goes";
  EXPECT_FALSE(exists("regeng_temp")) << "what it staged goes";
  EXPECT_EQ(read("regeng/res/hu/a.txt"), "old a");
  EXPECT_EQ(read("regeng/RegengInfo.txt"), kAppVersion + ",123");
  EXPECT_EQ(kResVersion, 123);

  relaunch();
  answerAndStart();
  ASSERT_TRUE(stepUntil([this] { return settled(); }));
  EXPECT_EQ(regeng().getStatus(), RegengStatus::COMPLETE);
  // The first start requested no files, so this is the complete record and both files come from
  // the second start.
  EXPECT_EQ(fileRequests(), (std::vector<std::string>{"res/hu/a.txt", "res/hu/big.bin"})) << "fetched again";
  EXPECT_EQ(read("regeng/res/hu/big.bin"), big);
  EXPECT_EQ(kResVersion, 124);
}

TEST_F(RegengFlow, AStagedFileChangedOnDiskIsFetchedAgainBeforeTheInstallation) {
  serve({{"res/hu/a.txt", "a"}, {"res/hu/b.txt", "b"}});
  write("regeng_temp/flist.zip", flistZip);
  write("regeng_temp/flist.txt", "local flist = {\n\t{file=\"res/hu/a.txt\", md5=\"" + md5("a") + "\"},");
  // The journal vouches for the digest of "a" while the disk holds other bytes. The file is left
  // out of the first round, so b.txt is fetched first; checking the staged bytes then brings a.txt
  // back for a second fetch, and the wrong bytes are never installed.
  write("regeng_temp/res/hu/a.txt", "rotted");
  answerAndStart();
  ASSERT_TRUE(stepUntil([this] { return settled(); }));
  EXPECT_EQ(regeng().getStatus(), RegengStatus::COMPLETE);
  EXPECT_EQ(fileRequests(), (std::vector<std::string>{"res/hu/b.txt", "res/hu/a.txt"}));
  EXPECT_EQ(read("regeng/res/hu/a.txt"), "a");
}

TEST_F(RegengFlow, AnAnswerAfterTheGameStartedStagesAllAndTheNextLaunchInstallsBeforeTheLogoEnds) {
  serve({{"res/hu/a.txt", "a"}, {"res/hu/b.txt", "b"}});
  holdVersion = true;
  launch();
  ASSERT_TRUE(stepUntil([this] { return appStartedAt.has_value(); }, 0.02f));
  ASSERT_FALSE(requestsTo("/version_update").empty());
  // The request was held open until the game had started, and answering it now makes the download
  // run in the background. Such an update stops at BACK_COMPLETE, since the running game is still
  // reading the version in place.
  server->answer(requestsTo("/version_update").front(), 200, versionAnswer(), "application/json");
  ASSERT_TRUE(stepUntil([this] { return settled(); }));
  EXPECT_EQ(regeng().getStatus(), RegengStatus::BACK_COMPLETE);
  EXPECT_FALSE(exists("regeng")) << "staged only";
  EXPECT_EQ(read("regeng_temp/res/hu/b.txt"), "b");
  EXPECT_FALSE(regeng().isNeedShowRegengAtApp()) << "the game shows nothing of it";

  relaunch();
  seen.clear();
  listen();
  holdVersion = false;
  const std::size_t before = fileRequests().size();
  launch();
  ASSERT_TRUE(stepUntil([this] { return appStartedAt.has_value(); }, 0.02f));
  // With the list and both files already staged there is no FLIST_DOWNLOADING, and DOWNLOADING
  // comes just once before the installation.
  EXPECT_EQ(statuses(), (std::vector<int>{RegengStatus::FLIST_COMPLETE, RegengStatus::DOWNLOADING,
                                          RegengStatus::COMPLETE}));
  ASSERT_TRUE(timeOf(RegengStatus::COMPLETE));
  EXPECT_LT(*timeOf(RegengStatus::COMPLETE), LaunchMain::kLogoSeconds);
  EXPECT_EQ(fileRequests().size(), before) << "nothing fetched again";
  EXPECT_EQ(read("regeng/res/hu/b.txt"), "b");
}

// The installation stopped after each of its steps, then the device boots again: the version in use
// is the old one or the new one as a whole, never a mix, and the launcher starts the game.
TEST_F(RegengFlow, AKillAtAnyStepOfTheInstallationLeavesTheOldOrTheNewVersionWhole) {
  // An installer without contents is enough to count the steps. The loop includes both ends: 0 is
  // a stop before the first step, stepCount one after the last.
  const std::size_t stepCount = RegengInstaller({}).steps().size();
  for (std::size_t stopAfter = 0; stopAfter <= stepCount; ++stopAfter) {
    SCOPED_TRACE("stopped after step " + std::to_string(stopAfter));
    // Only these two directories need clearing, because the checks at the end of each round make
    // sure that the boot has left neither regeng_new nor regeng_old behind.
    std::filesystem::remove_all(dir.path() / "regeng");
    std::filesystem::remove_all(dir.path() / "regeng_temp");
    write("regeng/res/hu/a.txt", "old a");
    write("regeng/res/hu/kept.txt", "kept");
    write("regeng/flist.txt", "local flist = {}");
    write("regeng/RegengInfo.txt", kAppVersion + ",123");
    write("regeng_temp/res/hu/a.txt", "new a");
    write("regeng_temp/res/hu/b.txt", "new b");
    RegengInstaller installer({dir.str(), {"res/hu/a.txt", "res/hu/b.txt"}, "local flist = {}", kAppVersion + ",124"});
    auto steps = installer.steps();
    // Running some of the steps and simply never calling the rest leaves the disk as a killed
    // process would have left it at that point.
    for (std::size_t i = 0; i < stopAfter; ++i) ASSERT_TRUE(steps[i]());

    relaunch();
    boot();
    // This name hides the fixture's map of served files; here it is the reader that boot() has
    // just set up.
    auto& files = pf::FileUtils::getInstance();
    const std::string a = files.getStringFromFile("hu/a.txt"), b = files.getStringFromFile("hu/b.txt");
    if (kResVersion == 124) {
      EXPECT_EQ(a, "new a");
      EXPECT_EQ(b, "new b");
    } else {
      EXPECT_EQ(kResVersion, 123);
      EXPECT_EQ(a, "old a");
      // The old version never had b.txt, and a file that can't be found reads as empty. Any other
      // text would mean that a staged file had slipped into the old set.
      EXPECT_EQ(b, "");
    }
    // Present only in the old set and not in the staging, so in the new version it proves that
    // untouched files were carried over.
    EXPECT_EQ(files.getStringFromFile("hu/kept.txt"), "kept");
    // Stops after step 4 or 5 are not tied to one version: there the checks above accept either,
    // as long as it is whole.
    if (stopAfter > 5) {
      EXPECT_EQ(kResVersion, 124) << "switched in";
    }
    if (stopAfter < 4) {
      EXPECT_EQ(kResVersion, 123) << "no record yet";
    }
    EXPECT_FALSE(exists("regeng_new"));
    EXPECT_FALSE(exists("regeng_old"));
    if (kResVersion == 124) {
      EXPECT_FALSE(exists("regeng_temp")) << "the staging of the installed set goes";
    } else {
      EXPECT_EQ(read("regeng_temp/res/hu/b.txt"), "new b") << "staged files are kept for the next try";
    }

    // The boot has reset the file reader, so the launcher's own resources must be made findable
    // again before it can show its scenes.
    testsupport::useSourceResources();
    launch();
    EXPECT_TRUE(stepUntil([this] { return appStartedAt.has_value(); }, 0.05f));
  }
}

}  // namespace
}  // namespace mj::launch::test

namespace mj::launch::test {
namespace {

TEST_F(RegengFlow, TheHotUpdateSceneShowsTheFilesArrivingAndTheGameStartsHalfASecondAfterTheInstallation) {
  // Has to exist before launch(), which with this content leads to RegengScene instead of updating
  // behind the logo.
  std::ofstream(dir.path() / "OldVersionStatus.txt") << "2";
  serve({{"res/hu/a.txt", "a"}, {"res/hu/b.txt", "b"}});
  holdFiles = true;
  launch();
  // The cast gives null for other scenes, so the wait goes on until the running scene is the one
  // for the update.
  ASSERT_TRUE(stepUntil([] { return dynamic_cast<RegengScene*>(pf::Director::getInstance().getRunningScene().get()); },
                        0.02f));
  auto* scene = dynamic_cast<RegengScene*>(pf::Director::getInstance().getRunningScene().get());
  ASSERT_TRUE(scene && scene->getBackground());
  EXPECT_EQ(regeng().getStatus(), RegengStatus::DOWNLOADING);
  // Gives the progress display time to settle before it is read; the same wait follows the first
  // file, where 1 of 2 files makes 50.
  run(0.6f);
  testsupport::screenshot("launch_regeng_downloading");
  EXPECT_FLOAT_EQ(scene->getBackground()->getCurProgress(), 0);

  answerFile("res/hu/a.txt");
  ASSERT_TRUE(stepUntil([this] { return regeng().getRemainFileCount() == 1; }));
  run(0.6f);
  EXPECT_FLOAT_EQ(scene->getBackground()->getCurProgress(), 50) << "one of two files";
  answerFile("res/hu/b.txt");
  ASSERT_TRUE(stepUntil([this] { return regeng().getStatus() == RegengStatus::COMPLETE; }));
  const double completeAt = now();
  ASSERT_TRUE(stepUntil([this] { return appStartedAt.has_value(); }));
  // The tolerance allows for the steps in which the two waits notice the completion and the start.
  EXPECT_NEAR(*appStartedAt - completeAt, RegengScene::kEndSeconds, 0.05);
  EXPECT_EQ(read("regeng/res/hu/b.txt"), "b");
}

TEST_F(RegengFlow, TheHotUpdateSceneWaitsInFlistCompleteOffWifiForALargeUpdate) {
  std::ofstream(dir.path() / "OldVersionStatus.txt") << "2";
  // Set on the bridge itself, because the fixture's own network value is read only when a bridge
  // is created, and that has already happened.
  bridge->network = 0;
  // The 9 MiB exist only in the list. The served file is one byte long, so the decision to wait
  // rests on the declared size, before any of the file is fetched.
  serve({{"res/hu/a.txt", "a", 9.0 * 1024 * 1024}}, 124, 5);
  launch();
  ASSERT_TRUE(stepUntil([] { return dynamic_cast<RegengScene*>(pf::Director::getInstance().getRunningScene().get()); },
                        0.02f));
  run(0.6f);
  EXPECT_EQ(regeng().getStatus(), RegengStatus::FLIST_COMPLETE);
  testsupport::screenshot("launch_regeng_flist_complete");
  EXPECT_FALSE(appStartedAt);
}

}  // namespace
}  // namespace mj::launch::test

namespace mj::launch::test {
namespace {

TEST_F(RegengFlow, DeveloperBuildsCanFailAtAQueueLengthOrSpaceTheFilesOut) {
  if constexpr (!kIsDebug) GTEST_SKIP() << "developer settings";
  serve({{"res/hu/a.txt", "a"}, {"res/hu/b.txt", "b"}, {"res/hu/c.txt", "c"}});
  // The download fails once this many files remain: of three files, two are fetched and one is
  // left in the queue.
  gLaunchMgr().getUserDefaultManager().setValueForKey(kDebugDownloadFailIndex2, 1);
  answerAndStart();
  ASSERT_TRUE(stepUntil([this] { return settled(); }));
  EXPECT_EQ(regeng().getStatus(), RegengStatus::FAIL);
  EXPECT_EQ(regeng().getRemainFileCount(), 1u);

  // With 0 the forced failure is off, as the second run completes although its queue runs empty.
  gLaunchMgr().getUserDefaultManager().setValueForKey(kDebugDownloadFailIndex2, 0);
  gLaunchMgr().getUserDefaultManager().setValueForKey(kDebugMinDownloadDuration, 2);
  std::filesystem::remove_all(dir.path() / "regeng_temp");
  // A fresh manager and an empty staging directory make the second run fetch all three files,
  // instead of going on with the one left over.
  gLaunchMgr().clearManager<RegengLaunchManager>();
  const std::size_t before = fileRequests().size();
  answerAndStart();
  std::vector<double> times;
  ASSERT_TRUE(stepUntil([&] {
    // At most one time is noted per step. Two requests in the same step would be noted one step
    // apart, about 0.05 s, and fail the check for two seconds.
    if (fileRequests().size() > before + times.size()) times.push_back(now());
    return settled();
  }, 0.05f, 400));
  EXPECT_EQ(regeng().getStatus(), RegengStatus::COMPLETE);
  ASSERT_EQ(times.size(), 3u);
  for (std::size_t i = 1; i < times.size(); ++i) {
    // The small allowance below two seconds covers rounding in the added-up step times; the upper
    // bound leaves room for a few steps of delay.
    EXPECT_GE(times[i] - times[i - 1], 2.0 - 1e-3) << "file " << i;
    EXPECT_LT(times[i] - times[i - 1], 2.3) << "file " << i;
  }
}

}  // namespace
}  // namespace mj::launch::test
