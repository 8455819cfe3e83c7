// Every file the launcher and the client write in the data folder, with a symbolic link planted
// where it goes: at the file itself, pointing at the player's account file or a file outside, or
// in place of a folder on its way, pointing at a folder outside. The write never reaches the link's
// target.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include "launch/RegengFixture.h"
#include "launch/utils/LaunchLog.h"
#include "platform/files/FileLock.h"
#include "platform/render/Image.h"
#include "services/network/DownloadManager.h"
#include "services/utils/GameState.h"
#include "services/utils/Log.h"
#include "services/utils/StateFileConfig.h"
#include "support/TempDir.h"

namespace mj::launch::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kAccountBytes = "the player's account";
constexpr const char* kProbe = "res/hu/a.txt";

class DataFolderLinks : public RegengFixture {
 protected:
  void SetUp() override {
    RegengFixture::SetUp();
    savedLaunchLog = kDebugLaunch;
    savedLaunchLogFile = kLaunchLogFile;
    kDebugLaunch = kLaunchLogFile = true;  // the launcher logs into the data folder
  }
  void TearDown() override {
    LaunchLog::reset();
    Log::reset();
    DownloadManager::reset();
    kDebugLaunch = savedLaunchLog;
    kLaunchLogFile = savedLaunchLogFile;
    RegengFixture::TearDown();
  }

  // A data folder holding the account and nothing else, a folder outside holding one file, and a
  // launcher from nothing.
  void freshWorld() {
    LaunchLog::reset();
    Log::reset();
    DownloadManager::reset();
    for (const auto& entry : fs::directory_iterator(dir.path()))
      if (entry.path().filename() != "pkg") fs::remove_all(entry.path());
    for (const auto& entry : fs::directory_iterator(outside.path())) fs::remove_all(entry.path());
    write(kUserDefaultFileName, kAccountBytes);
    std::ofstream(outside.path() / "target.txt") << "outside";
    kResVersion = 123;
    holdFiles = false;
    relaunch();
    server->poll(0);
  }
  std::string account() const { return (dir.path() / kUserDefaultFileName).string(); }
  void linkFile(const std::string& rel, const std::string& target) {
    fs::create_directories((dir.path() / rel).parent_path());
    fs::remove(dir.path() / rel);
    fs::create_symlink(target, dir.path() / rel);
  }
  void linkFolder(const std::string& rel) {
    fs::create_directories((dir.path() / rel).parent_path());
    fs::create_directory_symlink(outside.path(), dir.path() / rel);
  }
  // What a write through a link would change: the account when it is a file, and everything
  // outside.
  std::map<std::string, std::string> targets() const {
    std::map<std::string, std::string> seen;
    auto take = [&seen](const fs::path& path) {
      std::ifstream in(path, std::ios::binary);
      seen[path.string()] = std::string(std::istreambuf_iterator<char>(in), {});
    };
    if (fs::is_regular_file(fs::symlink_status(account()))) take(account());
    for (const auto& entry : fs::recursive_directory_iterator(outside.path())) take(entry.path());
    return seen;
  }

  // The hot update of one file, to its end.
  void hotUpdate() {
    serve({{kProbe, "new a"}});
    answerAndStart();
    ASSERT_TRUE(stepUntil([this] { return settled(); }));
  }
  // The same, with the journal swapped for a link while the file downloads.
  void hotUpdateSwappingTheJournal() {
    holdFiles = true;
    serve({{kProbe, "new a"}});
    answerAndStart();
    ASSERT_TRUE(stepUntil([this] {
      for (int id : server->waiting())
        if (server->exchange(id)->path == std::string("/res/") + kProbe) return true;
      return false;
    }));
    linkFile("regeng_temp/flist.txt", account());
    answerFile(kProbe);
    ASSERT_TRUE(stepUntil([this] { return settled(); }));
  }
  // The launcher from its logo to the game's start, with no update offered.
  void launch() {
    serve({}, kResVersion);
    bool started = false;
    LaunchMain::getInstance().start([&started] { started = true; });
    ASSERT_TRUE(stepUntil([&started] { return started; }, 0.02f));
  }
  // Links at the names of the launcher's log files of the next minute.
  void linkLaunchLogs() {
    const std::time_t now = std::time(nullptr);
    for (std::time_t at = now - 1; at < now + 60; ++at) {
      std::tm parts{};
      localtime_r(&at, &parts);
      char name[64];
      std::strftime(name, sizeof name, "launch_%Y%m%d_%H%M_%S.txt", &parts);
      linkFile(name, account());
    }
  }
  static std::tm logTime() {
    std::tm t{};
    t.tm_year = 124;
    t.tm_mon = 4;
    t.tm_mday = 6;
    t.tm_hour = 7;
    t.tm_min = 8;
    t.tm_sec = 9;
    return t;
  }
  void appLog() {
    Log& log = Log::load();
    log.setClock([] { return logTime(); });
    log.setUserDataPathProvider([this] { return dir.str(); });
    print_app("a line of the client");
    log.flush();
  }
  void saveState() {
    auto state = GameState::create(StateFileConfig::kDataXXTEAKey(), account(), StateFileConfig::kDataSecretKey());
    state->save({{"coins", 1}});
  }
  void downloadPicture() {
    std::string png;
    {
      const std::string scratch = (outside.path() / "scratch.png").string();
      ASSERT_TRUE(pf::Image(2, 2, {200, 40, 40, 255}).savePng(scratch));
      std::ifstream in(scratch, std::ios::binary);
      png.assign(std::istreambuf_iterator<char>(in), {});
      fs::remove(scratch);
    }
    files["/pic/head.png"] = png;
    const std::string url = "http://127.0.0.1:" + std::to_string(server->port()) + "/pic/head.png";
    ASSERT_TRUE(DownloadManager::getInstance().downloadImage(url));
    ASSERT_TRUE(stepUntil([] { return pf::HttpService::getInstance().activeCount() == 0; }));
  }

  testsupport::TempDir outside;
  bool savedLaunchLog = false, savedLaunchLogFile = false;
};

TEST_F(DataFolderLinks, NoWriteFollowsALinkPlantedWhereItGoes) {
  struct Case {
    const char* name;
    std::function<void()> plant;
    std::function<void()> run;
  };
  const std::string target = (outside.path() / "target.txt").string();
  const Case cases[] = {
      {"the update's journal", [&] { linkFile("regeng_temp/flist.txt", account()); }, [&] { hotUpdate(); }},
      {"the journal swapped while a file downloads", [] {}, [&] { hotUpdateSwappingTheJournal(); }},
      {"a staged file", [&] { linkFile(std::string("regeng_temp/") + kProbe, account()); }, [&] { hotUpdate(); }},
      {"the staging's record of its set", [&] { linkFile("regeng_temp/staged_for.txt", account()); },
       [&] { hotUpdate(); }},
      {"the staging folder, holding the list already",
       [&] {
         serve({{kProbe, "new a"}});
         std::ofstream(outside.path() / "flist.zip", std::ios::binary) << flistZip;
         linkFolder("regeng_temp");
       },
       [&] { hotUpdate(); }},
      {"the version status", [&] { linkFile("OldVersionStatus.txt", account()); }, [&] { launch(); }},
      {"the launcher's log", [&] { linkLaunchLogs(); }, [&] { launch(); }},
      {"the client's log", [&] { linkFile("app_20240506_0708_09.txt", account()); }, [&] { appLog(); }},
      {"the account itself", [&] { linkFile(kUserDefaultFileName, target); }, [&] { saveState(); }},
      {"the picture folder", [&] { linkFolder("image"); }, [&] { downloadPicture(); }},
      {"a picture saved", [&] { linkFile("head.png", account()); },
       [&] { pf::Image(2, 2, {1, 2, 3, 255}).saveToFile(dir.str() + "head.png"); }},
      {"the lock", [&] { linkFile("client.lock", account()); },
       [&] { EXPECT_FALSE(pf::FileLock::acquire(dir.str() + "client.lock")); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    freshWorld();
    c.plant();
    const auto before = targets();
    c.run();
    if (HasFatalFailure()) return;
    std::map<std::string, std::string> after = targets();
    if (!before.contains(account())) after.erase(account());  // the link planted there, replaced
    EXPECT_EQ(after, before) << "a write went through the link";
  }
}

}  // namespace
}  // namespace mj::launch::test
