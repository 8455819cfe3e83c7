// Resource servers that misbehave while the player waits on the hot-update screen: a file that
// trickles in, one longer than its list says, one larger than the update takes, and a large file
// already staged. The update must end with its reason, keep the installed version and leave nothing
// of a refused file behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "launch/RegengFixture.h"
#include "launch/configs/LaunchStrings.h"
#include "launch/scenes/RegengScene.h"
#include "launch/utils/LaunchLog.h"
#include "launch/views/regeng/RegengAlertMediator.h"
#include "platform/files/Zip.h"
#include "platform/files/FileUtils.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/Screenshot.h"

namespace mj::launch::test {
namespace {

constexpr const char* kProbe = "res/hu/probe.txt";
const std::string kProbeUrl = std::string("/res/") + kProbe;

class RegengHostileFiles : public RegengFixture {
 protected:
  void SetUp() override {
    RegengFixture::SetUp();
    savedLog = kDebugLaunch;
    savedLogFile = kLaunchLogFile;
    kDebugLaunch = kLaunchLogFile = true;  // the launcher logs into the user-data folder
    server->setHandler([this](testsupport::LoopbackHttpServer& s, testsupport::LoopbackHttpServer::Exchange& e) {
      if (e.path == "/version_update") return s.answer(e.id, 200, versionAnswer(), "application/json");
      if (e.path == kProbeUrl) {
        probeExchange = e.id;
        if (probe) probe(s, e.id);
        return;
      }
      const auto it = files.find(e.path);
      if (it == files.end()) return s.answer(e.id, 404, "");
      s.answer(e.id, 200, it->second);
    });
  }
  void TearDown() override {
    LaunchLog::reset();
    kDebugLaunch = savedLog;
    kLaunchLogFile = savedLogFile;
    RegengFixture::TearDown();
  }

  std::vector<std::filesystem::path> logFiles() const {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
      if (entry.path().filename().string().rfind("launch_", 0) == 0) found.push_back(entry.path());
    return found;
  }
  std::string logText() const {
    std::string text;
    for (const auto& path : logFiles()) {
      std::ifstream in(path, std::ios::binary);
      text += std::string(std::istreambuf_iterator<char>(in), {});
    }
    return text;
  }
  int logLinesWith(const std::string& a, const std::string& b) const {
    const std::string text = logText();
    int n = 0;
    std::size_t from = 0;
    while (from < text.size()) {
      const std::size_t end = text.find('\n', from);
      const std::string line = text.substr(from, end == std::string::npos ? std::string::npos : end - from);
      n += line.find(a) != std::string::npos && line.find(b) != std::string::npos;
      if (end == std::string::npos) break;
      from = end + 1;
    }
    return n;
  }
  RegengScene* regengScene() const {
    return dynamic_cast<RegengScene*>(pf::Director::getInstance().getRunningScene().get());
  }
  std::shared_ptr<pf::Button> dialogButton(const char* name) const {
    RegengScene* scene = regengScene();
    if (!scene || !scene->getAlert()) return nullptr;
    return std::dynamic_pointer_cast<pf::Button>(scene->getAlert()->findViewByName(name));
  }
  std::string dialogText() const {
    RegengScene* scene = regengScene();
    if (!scene || !scene->getAlert()) return "";
    auto text = std::dynamic_pointer_cast<pf::Text>(scene->getAlert()->findViewByName("Text_info"));
    return text ? text->getString() : "";
  }
  void launch() {
    LaunchMain::getInstance().start([this] { appStartedAt = now(); });
  }
  // A new process with no launcher log yet.
  void relaunchWithoutLogs() {
    relaunch();
    server->poll(0);
    LaunchLog::reset();
    for (const auto& path : logFiles()) std::filesystem::remove(path);
  }

  bool savedLog = false, savedLogFile = false;
  std::function<void(testsupport::LoopbackHttpServer&, int)> probe;
  int probeExchange = 0;
  std::optional<double> appStartedAt;
};

// Off Wi-Fi a large update waits for the player, who starts it from the dialog; the file's server
// then misbehaves. The dialog says why it failed, "暂不更新" lets the player go on with the version
// installed, and nothing of the file is left staged.
TEST_F(RegengHostileFiles, AStalledOversizedOrTooLargeFileEndsTheUpdateWithItsReasonAndTheGameStarts) {
  struct Case {
    const char* name;
    double listedSize;        // the size the list declares (below 0: the bytes' length)
    const char* reason;       // the launcher string the dialog and the log give
    std::function<void(testsupport::LoopbackHttpServer&, int)> serveProbe;
    bool tricklesOn;          // one more byte every 10 s
    std::size_t requests;     // requests for the file
    bool stagingCleared;      // a file the update can never take: nothing it staged is kept
  };
  const std::string bytes(120, 'x');
  const Case cases[] = {
      {"one byte every ten seconds", -1, "StrRegengFailStalled",
       [&](testsupport::LoopbackHttpServer& s, int id) { s.answerPartly(id, 200, bytes.size(), "x"); },
       true, 1, false},
      // Each try reads no more than the listed size: a damaged file, tried again like a wrong digest.
      {"longer than its list says", 120, "StrRegengFailDamaged",
       [&](testsupport::LoopbackHttpServer& s, int id) { s.answer(id, 200, bytes + std::string(4000, 'y')); },
       false, 3, false},
      {"larger than the update takes", 300.0 * 1024 * 1024, "StrRegengFailTooLarge",
       [&](testsupport::LoopbackHttpServer& s, int id) { s.answer(id, 200, bytes); }, false, 0,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    relaunchWithoutLogs();
    std::filesystem::remove_all(dir.path() / "regeng_temp");
    std::ofstream(dir.path() / "OldVersionStatus.txt") << "2";
    bridge->network = 0;
    appStartedAt.reset();
    probeExchange = 0;
    serve({{kProbe, bytes, c.listedSize}}, 124, 0);
    const std::size_t before = requestsTo(kProbeUrl).size();
    probe = c.serveProbe;

    launch();
    ASSERT_TRUE(stepUntil([this] { return dialogButton("Button_green") && dialogButton("Button_green")->isVisible() &&
                                          regeng().getStatus() == RegengStatus::FLIST_COMPLETE; }, 0.02f));
    regengScene()->getAlert()->onButton("Button_green");
    const double startedAt = now();
    double lastByte = now();
    ASSERT_TRUE(stepUntil([&] {
      if (c.tricklesOn && probeExchange && now() - lastByte >= 10) {
        server->sendPart(probeExchange, "x");
        lastByte = now();
      }
      return regeng().getStatus() == RegengStatus::FAIL || regeng().getStatus() == RegengStatus::COMPLETE;
    }, 0.1f, 400)) << "still " << regeng().getStatus() << " after 40 s";
    EXPECT_EQ(regeng().getStatus(), RegengStatus::FAIL);
    EXPECT_LE(now() - startedAt, 25.0) << "the player is held no longer than the stall time-out";
    EXPECT_EQ(requestsTo(kProbeUrl).size() - before, c.requests);

    const std::string reason = LaunchStrings::get(c.reason);
    ASSERT_FALSE(reason.empty());
    run(0.2f);
    EXPECT_NE(dialogText().find(reason), std::string::npos) << dialogText();
    EXPECT_EQ(logLinesWith(reason, kProbe), 1) << logText();
    if (c.tricklesOn) testsupport::screenshot("launch_regeng_stalled_file");

    ASSERT_TRUE(dialogButton("Button_yellow") && dialogButton("Button_yellow")->isVisible());
    EXPECT_EQ(dialogButton("Button_yellow")->getTitleText(), "暂不更新");
    regengScene()->getAlert()->onButton("Button_yellow");
    ASSERT_TRUE(stepUntil([this] { return appStartedAt.has_value(); }, 0.02f)) << "the player goes on";
    EXPECT_EQ(kResVersion, 123) << "the installed version runs";
    EXPECT_FALSE(exists("regeng"));
    EXPECT_FALSE(exists(std::string("regeng_temp/") + kProbe)) << "nothing of the refused file is left";
    if (c.stagingCleared) {
      EXPECT_FALSE(exists("regeng_temp"));
    }
  }
}

// A server list that cannot be inflated or parsed lists nothing the update could install: the update
// fails as for a damaged file, with one line saying so, installs nothing and keeps the version
// installed, so that the next start, offered a good list of the same version, fetches and installs it.
TEST_F(RegengHostileFiles, AListThatCannotBeReadFailsTheUpdateAndAGoodListOfTheSameVersionIsInstalledNextTime) {
  struct Case {
    const char* name;
    std::string bytes;  // what the server sends as the list
  };
  const Case cases[] = {
      {"no zlib stream", "PK\x03\x04 not a list"},
      {"a zlib stream of no list", pf::Zip::dozip("local flist = {\n files = {\n  {file = \"res/hu/a.txt\"").value()},
  };
  const std::string name = "res/hu/a.txt";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    relaunchWithoutLogs();
    LaunchLog::setDirectory(dir.str());
    kResVersion = 123;
    serve({{name, "new a"}});
    files["/res/flist.zip"] = c.bytes;
    params["newResFlistMd5"] = md5(c.bytes);

    answerAndStart();
    ASSERT_TRUE(stepUntil([this] { return settled(); }));
    EXPECT_EQ(regeng().getStatus(), RegengStatus::FAIL);
    EXPECT_EQ(regeng().getFailReason(), RegengManager::FailReason::DAMAGED);
    EXPECT_EQ(kResVersion, 123) << "the installed version runs";
    EXPECT_FALSE(exists("regeng")) << "nothing is installed";
    EXPECT_FALSE(exists("regeng_temp/flist.zip")) << "the next try fetches the list anew";
    EXPECT_EQ(logLinesWith(LaunchStrings::get("StrRegengFailDamaged"), "flist.zip"), 1) << logText();

    relaunch();
    server->poll(0);
    serve({{name, "new a"}});
    answerAndStart();
    ASSERT_TRUE(stepUntil([this] { return settled(); }));
    EXPECT_EQ(regeng().getStatus(), RegengStatus::COMPLETE);
    EXPECT_EQ(kResVersion, 124);
    EXPECT_EQ(read("regeng/" + name), "new a");
    std::filesystem::remove_all(dir.path() / "regeng");
  }
}

// However many unsafe paths a list holds, the log gets one line for them: their number and the
// first, escaped, so that a path holding a line break writes no line of its own.
TEST_F(RegengHostileFiles, AListOfManyUnsafePathsIsLoggedInOneLineAndItsSafeFilesAreInstalled) {
  std::vector<ListedFile> list{{"../\nforged.txt", "x"}};
  for (int i = 0; i < 2000; ++i) list.push_back({"/etc/u" + std::to_string(i) + ".txt", "x"});
  list.push_back({"res/hu/a.txt", "new a"});
  LaunchLog::setDirectory(dir.str());
  serve(list);
  answerAndStart();
  ASSERT_TRUE(stepUntil([this] { return settled(); }));
  EXPECT_EQ(regeng().getStatus(), RegengStatus::COMPLETE);
  EXPECT_EQ(fileRequests(), std::vector<std::string>{"res/hu/a.txt"});
  EXPECT_EQ(logLinesWith("unsafe path", ""), 1) << logText().substr(0, 2000);
  EXPECT_EQ(logLinesWith("forged", ""), 1);
  EXPECT_EQ(logLinesWith("unsafe paths dropped: 2001, the first \"../\\nforged.txt\"", ""), 1) << logText().substr(0, 2000);
}

// A staged file larger than a whole-file read (64 MiB) is checked by its digest, read in pieces: it
// is installed, not fetched again.
TEST_F(RegengHostileFiles, ALargeStagedFileIsCheckedByItsDigestAndInstalledWithoutAnotherFetch) {
  const std::size_t size = pf::FileUtils::kMaxReadSize + 4096;
  std::string big(size, '\0');
  for (std::size_t i = 0; i < size; ++i) big[i] = static_cast<char>((i * 2654435761u) >> 13);
  const std::string name = "res/audio/ogg/big.ogg";
  serve({{name, big}});
  files.erase("/res/" + name);  // the server no longer has it: only the staged copy can install
  write("regeng_temp/flist.zip", flistZip);
  write("regeng_temp/flist.txt", "local flist = {\n\t{file=\"" + name + "\", md5=\"" + md5(big) + "\"},");
  write("regeng_temp/" + name, big);
  big.clear();
  big.shrink_to_fit();

  answerAndStart();
  ASSERT_TRUE(stepUntil([this] { return settled(); }));
  EXPECT_EQ(regeng().getStatus(), RegengStatus::COMPLETE);
  EXPECT_TRUE(fileRequests().empty()) << "nothing fetched again";
  EXPECT_EQ(std::filesystem::file_size(dir.path() / "regeng" / name), size);
  EXPECT_FALSE(exists("regeng_temp"));
}

}  // namespace
}  // namespace mj::launch::test
