/*
 * Runs the client's start against a throwaway package folder and writable folder, then checks
 * which search paths, version, log text and files it leaves behind. The fixture and the code under
 * test share process-wide state: the FileUtils and Director singletons, ErrorTrace, kResVersion
 * and kRegengPath, so the fixture resets it before each test and most of it again afterwards. The
 * tests go from the order of the search list, through keeping or deleting the hot-update folder,
 * to errors and write limits during a start. The last test stands outside the fixture and checks
 * only how a frame size is turned into a resolution policy and a UI scale.
 */
#include "app/boot/Boot.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "app/AppInit.h"
#include "services/utils/ErrorTrace.h"
#include "launch/utils/LaunchLog.h"
#include "services/utils/Log.h"
#include "app/boot/BootConfig.h"
#include "app/boot/ScreenFit.h"
#include "services/configs/VersionConfig.h"
#include "platform/engine/Director.h"
#include "platform/files/FileUtils.h"
#include "support/TempDir.h"

namespace mj {
namespace {

namespace fs = std::filesystem;

// Makes the parent folders first, since an ofstream does not create them. The stream is a
// temporary, so the file is closed and its text written out before the caller's next statement.
void writeFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

class BootTest : public ::testing::Test {
 protected:
  // The resets come before the two roots are set, so that the roots land in the fresh FileUtils
  // that the test will use.
  void SetUp() override {
    pf::FileUtils::reset();
    pf::Director::reset();
    ErrorTrace::reset();
    kResVersion = kBuiltInResVersion;
    kRegengPath.clear();
    pf::FileUtils::getInstance().setDefaultResourceRootPath(package_);
    pf::FileUtils::getInstance().setWritablePath(writable_);
  }
  void TearDown() override {
    pf::FileUtils::reset();
    pf::Director::reset();
    ErrorTrace::reset();
    // The marker test raises this global for a kept update, and a raised value would otherwise
    // reach later tests.
    kResVersion = kBuiltInResVersion;
  }

  // Must stay the first member: the strings below are initialised from it in declaration order,
  // and regeng_ in turn from writable_. Each path ends in a slash because the tests append names
  // to it directly.
  testsupport::TempDir dir_;
  std::string package_ = dir_.str() + "pkg/";
  std::string writable_ = dir_.str() + "w/";
  std::string regeng_ = writable_ + "regeng/";
};

TEST_F(BootTest, SearchListPutsTheHotUpdateInFrontOfThePackage) {
  const std::string& R = regeng_;
  const std::string& W = writable_;
  const std::string& P = package_;
  // Order matters, as the first folder that holds a name wins: the hot update, then the writable
  // folder, then the package. These 11 entries are expected in both cases.
  const std::vector<std::string> common = {
      R + "res/audio/ogg/", R + "res/audio/mp3/", R + "res/", R + "src/", R, W,
      P + "res/audio/ogg/", P + "res/audio/mp3/", P, P + "src/", P + "res/"};
  struct Case {
    bool is64Bit;
    std::vector<std::string> front;
  };
  const Case cases[] = {
      {false, {}},
      {true, {R + "res/64bit/", R + "src/64bit/", P + "res/64bit/", P + "src/64bit/"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.is64Bit ? "64-bit" : "32-bit");
    // Each case starts from an empty search list, so the roots have to be set again before
    // initPath.
    pf::FileUtils::reset();
    pf::FileUtils::getInstance().setDefaultResourceRootPath(package_);
    pf::FileUtils::getInstance().setWritablePath(writable_);
    Boot(Boot::Options{.is64Bit = c.is64Bit}).initPath();
    std::vector<std::string> expected = c.front;
    expected.insert(expected.end(), common.begin(), common.end());
    EXPECT_EQ(pf::FileUtils::getInstance().getSearchPaths(), expected);
    EXPECT_EQ(kRegengPath, R);

    // The image folders go in front, the hot-update ones first of all.
    AppInit::addImageSearchPaths();
    const std::vector<std::string> images = {
        R + "res/equip/", R + "res/image/icon/", R + "res/image/", R + "res/texture/", R + "res/anims/",
        P + "res/equip/", P + "res/image/icon/", P + "res/image/", P + "res/texture/", P + "res/anims/"};
    // The ten image folders go in front even of the 64-bit ones, so the full list has 21 entries
    // for 32-bit and 25 for 64-bit.
    expected.insert(expected.begin(), images.begin(), images.end());
    EXPECT_EQ(pf::FileUtils::getInstance().getSearchPaths(), expected);
  }
}

TEST_F(BootTest, HotUpdateFilesShadowPackagedOnes) {
  // a.png lies in two folders of each root, so its lookup also shows that res/64bit/ comes before
  // res/. b.png is found by its bare name only through the image folders.
  for (const char* file : {"res/64bit/a.png", "res/a.png", "res/image/b.png"}) {
    writeFile(fs::path(regeng_) / file, "update");
    writeFile(fs::path(package_) / file, "package");
  }
  Boot(Boot::Options{.is64Bit = true}).initPath();
  AppInit::addImageSearchPaths();
  auto& files = pf::FileUtils::getInstance();
  EXPECT_EQ(files.fullPathForFilename("a.png"), regeng_ + "res/64bit/a.png");
  EXPECT_EQ(files.fullPathForFilename("b.png"), regeng_ + "res/image/b.png");
  EXPECT_TRUE(fs::is_directory(writable_));
}

// The folder is kept only when the first field equals the app version and the second is a number
// above the built-in one. With a built-in version of 7, "app,8" keeps it, while "app,7" and
// "app,0" delete it.
TEST_F(BootTest, TheHotUpdateMarkerKeepsOrDeletesTheDirectory) {
  const std::string app = kAppVersion;
  const std::string next = std::to_string(kBuiltInResVersion + 1);
  const std::string same = std::to_string(kBuiltInResVersion);
  struct Case {
    const char* name;
    std::optional<std::string> marker;  // none: no marker file
    bool kept;
  };
  const Case cases[] = {
      {"built-in version + 1", app + "," + next, true},
      {"a third field is ignored", app + "," + next + ",extra", true},
      {"trailing line break", app + "," + next + "\n", true},
      {"equal version", app + "," + same, false},
      {"older version", app + ",0", false},
      {"no comma", app, false},
      {"letters", app + ",abc", false},
      {"another app version", "0.0.1," + next, false},
      {"empty file", std::string(), false},
      {"missing file", std::nullopt, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A kept case leaves both a raised version and a folder with its marker, so both are cleared
    // before the next one.
    kResVersion = kBuiltInResVersion;
    fs::remove_all(regeng_);
    // This file makes the folder exist even in the case without a marker, so its absence
    // afterwards proves a deletion.
    writeFile(fs::path(regeng_) / "res" / "x.png", "update");
    if (c.marker) writeFile(fs::path(regeng_) / "RegengInfo.txt", *c.marker);
    Boot boot(Boot::Options{});
    boot.checkRegengVersion();
    EXPECT_EQ(fs::exists(regeng_), c.kept);
    EXPECT_EQ(kResVersion, c.kept ? kBuiltInResVersion + 1 : kBuiltInResVersion);
  }
}

// A link planted as the hot-update folder is not read, even with a marker of a newer version: the
// link goes, what it points at stays, and the packaged version runs.
TEST_F(BootTest, ALinkPlantedAsTheHotUpdateFolderIsNotRead) {
  testsupport::TempDir outside;
  writeFile(outside.path() / "RegengInfo.txt", std::string(kAppVersion) + "," + std::to_string(kBuiltInResVersion + 1));
  writeFile(outside.path() / "res" / "a.png", "planted");
  writeFile(fs::path(package_) / "res" / "a.png", "package");
  // create_directory_symlink does not make missing parents, and nothing has created the writable
  // folder yet.
  fs::create_directories(writable_);
  fs::create_directory_symlink(outside.path(), writable_ + "regeng");
  Boot boot(Boot::Options{});
  boot.initPath();
  boot.checkRegengVersion();
  EXPECT_EQ(kResVersion, kBuiltInResVersion);
  // symlink_status looks at the link itself; a plain exists would follow it to the target.
  EXPECT_FALSE(fs::exists(fs::symlink_status(writable_ + "regeng")));
  EXPECT_TRUE(fs::exists(outside.path() / "res" / "a.png"));
  EXPECT_EQ(pf::FileUtils::getInstance().getStringFromFile("a.png"), "package");
}

TEST_F(BootTest, AnErrorDuringTheStartEndsItAndLaterErrorsReachTheHandler) {
  std::vector<std::string> recorded;
  ErrorTrace::setClientErrorRecorder([&](const std::string& m) { recorded.push_back(m); });
  // Shows that the start got as far as the launcher, so the false result comes from its exception
  // and not from an earlier step.
  bool launched = false;
  EXPECT_FALSE(Boot(Boot::Options{}).start([&] {
    launched = true;
    throw std::runtime_error("launcher failed");
  }));
  EXPECT_TRUE(launched);
  EXPECT_EQ(recorded, std::vector<std::string>{"launcher failed"});

  // Timers now report to the handler instead of unwinding the frame loop.
  auto& director = pf::Director::getInstance();
  // With a delay of 0 the single frame step below is enough to fire the timer.
  director.getScheduler().scheduleOnce([] { throw std::runtime_error("timer failed"); }, 0);
  EXPECT_NO_THROW(director.mainLoopStep(0.1f));
  EXPECT_EQ(recorded.back(), "timer failed");
}

// Before the app's log exists the launcher's log takes the report of an error.
TEST_F(BootTest, AnErrorBeforeTheAppsLogIsWrittenToTheLaunchersLog) {
  Log::reset();
  testsupport::TempDir logDir;
  launch::LaunchLog::setDirectory(logDir.str());
  ::testing::internal::CaptureStdout();
  EXPECT_FALSE(Boot(Boot::Options{}).start([] { throw std::runtime_error("launcher failed"); }));
  ::testing::internal::GetCapturedStdout();
  launch::LaunchLog::reset();
  std::string text;
  for (const auto& entry : fs::directory_iterator(logDir.path())) {
    std::ifstream in(entry.path());
    text.assign(std::istreambuf_iterator<char>(in), {});
  }
  EXPECT_NE(text.find("LAUNCH] APP ERROR: launcher failed"), std::string::npos) << text;
}

// Under a file-size limit the started client is not ended by the signal of a write past it: the
// write fails as on a full disk. The client runs in a child process of its own, with the limit.
TEST_F(BootTest, AWritePastTheFileSizeLimitFailsAndTheClientRunsOn) {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The child must leave through _exit; returning from here would run TearDown and the remaining
  // tests a second time.
  if (child == 0) {
    // An ignored signal is inherited across fork and would let the test pass whatever start does,
    // so the default action, which ends the process, is restored first.
    std::signal(SIGXFSZ, SIG_DFL);
    // 64 KiB as both soft and hard limit; the 1 MiB write below is 16 times that, the small one
    // far under it.
    const rlimit limit{64 * 1024, 64 * 1024};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const bool started = Boot(Boot::Options{}).start(nullptr);
    const bool written = pf::FileUtils::getInstance().writeDataToFile(std::string(1 << 20, 'x'), writable_ + "big.dat");
    const bool small = pf::FileUtils::getInstance().writeDataToFile("small", writable_ + "small.dat");
    ::_exit(started && !written && small ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the large write fails, a small one succeeds";
  // The failed write must not leave its first part behind under the final name.
  EXPECT_FALSE(fs::exists(writable_ + "big.dat"));
}

TEST(ScreenFitTest, WideFramesAreFittedByHeight) {
  struct Case {
    float width, height;
    pf::ResolutionPolicy policy;
    double uiScale;
  };
  // The switch to FixedHeight lies between 1138x640 (ratio 1.778) and 2160x1080 (ratio 2). Only
  // the wide frame gets a UI scale other than 1, about 1.125.
  const Case cases[] = {
      {2160, 1080, pf::ResolutionPolicy::FixedHeight, 1280.0 / 1138.0},
      {1920, 1080, pf::ResolutionPolicy::FixedWidth, 1},
      {1138, 640, pf::ResolutionPolicy::FixedWidth, 1},
      {1024, 768, pf::ResolutionPolicy::FixedWidth, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    pf::Director::reset();
    auto& director = pf::Director::getInstance();
    director.setFrameSize(pf::Size(c.width, c.height));
    ScreenFit::apply(director);
    EXPECT_EQ(director.getResolutionPolicy(), c.policy);
    EXPECT_NEAR(ScreenFit::uiScale(director), c.uiScale, 1e-6);
  }
  pf::Director::reset();
}

}  // namespace
}  // namespace mj
