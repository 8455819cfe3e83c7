#pragma once
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "services/configs/VersionConfig.h"
#include "launch/LaunchFixture.h"
#include "launch/LaunchMgr.h"
#include "launch/models/regeng/RegengLaunchManager.h"
#include "launch/utils/LaunchAppMiddleManager.h"
#include "launch/utils/LaunchUtils.h"
#include "platform/files/Zip.h"

namespace mj::launch::test {

// A bridge whose network type, app version and package download the test sets and counts.
struct TestBridge : LaunchAppMiddleManager {
  int network = 1;
  std::string version = "2.10.1";
  std::vector<std::string> calls;
  int app_getNetworkType() override { return network; }
  std::string device_getVersion() override { return version; }
  bool realDownload = false;  // the desktop's simulated download instead of a note
  bool update_download(const std::string& url, const std::string& md5) override {
    calls.push_back("download " + url);
    return realDownload ? LaunchAppMiddleManager::update_download(url, md5) : true;
  }
  void update_setWifiOnlyDownload(bool on) override { calls.push_back(std::string("wifiOnly ") + (on ? "1" : "0")); }
};

struct ListedFile {
  std::string file;
  std::string bytes;
  double size = -1;  // below 0: the bytes' length
};

// The launcher of LaunchFixture with a package folder in the search paths, a resource server on the
// loopback that serves whatever `files` holds under "/res/", and the resource version put back after.
class RegengFixture : public LaunchFixture {
 protected:
  void SetUp() override {
    LaunchFixture::SetUp();
    savedResVersion = kResVersion;
    kResVersion = 123;
    installBridge();
    std::filesystem::create_directories(dir.path() / "pkg");
    pf::FileUtils::getInstance().addSearchPath(dir.str() + "pkg/", true);
    server->setHandler([this](testsupport::LoopbackHttpServer& s, testsupport::LoopbackHttpServer::Exchange& e) {
      if (e.path == "/version_update") {
        if (holdVersion) return;
        return s.answer(e.id, 200, versionAnswer(), "application/json");
      }
      if (holdFiles && e.path != "/res/flist.zip") return;
      const auto it = files.find(e.path);
      if (it == files.end()) return s.answer(e.id, 404, "");
      s.answer(e.id, 200, it->second);
    });
  }
  void TearDown() override {
    kResVersion = savedResVersion;
    LaunchFixture::TearDown();
  }
  // A new process on the same device: the launcher from nothing, the files and the server kept.
  void relaunch() {
    resetAll();
    testsupport::useSourceResources();
    pf::FileUtils::getInstance().setWritablePath(dir.str());
    pf::FileUtils::getInstance().addSearchPath(dir.str() + "pkg/", true);
    pf::Director::getInstance().setFrameSize(pf::Size(1138, 640));
    pf::Director::getInstance().setDesignSize(pf::Size(1138, 640));
    LaunchSettings& s = launchSettings();
    s.versionServiceHost = s.kLaunchHttpEventIp = "127.0.0.1";
    s.versionServicePort = s.kLaunchHttpEventPort = server->port();
    s.kLaunchHttpEventPath = "st";
    installBridge();
  }
  void installBridge() {
    gLaunchMgr().setFactory<LaunchAppMiddleManager>([this] {
      auto b = std::make_shared<TestBridge>();
      b->network = network;
      bridge = b.get();
      return b;
    });
    gLaunchMgr().getAppMiddleManager();
  }

  static std::string md5(const std::string& bytes) { return LaunchUtils::md5(bytes); }
  static std::string listText(const std::vector<ListedFile>& list) {
    std::string text = "local flist = {\n files = {\n";
    for (const auto& f : list) {
      const double size = f.size < 0 ? static_cast<double>(f.bytes.size()) : f.size;
      text += "  {file = \"" + f.file + "\", md5 = \"" + md5(f.bytes) + "\", size = " +
              std::to_string(static_cast<long long>(size)) + "},\n";
    }
    return text + " },\n}\nreturn flist";
  }
  static std::string zipped(const std::vector<ListedFile>& list) { return pf::Zip::dozip(listText(list)).value(); }

  // Serves the list and its files, and answers the version request with version `resVer`.
  void serve(const std::vector<ListedFile>& list, int resVer = 124, double smallLimit = 100) {
    files.clear();
    flistZip = zipped(list);
    files["/res/flist.zip"] = flistZip;
    for (const auto& f : list) files["/res/" + f.file] = f.bytes;
    params = {{"newResVer", resVer},
              {"newResUrl", "http://127.0.0.1:" + std::to_string(server->port()) + "/res/"},
              {"newResFlistMd5", md5(flistZip)},
              {"newSmallResLimit", smallLimit}};
  }
  std::string versionAnswer() const { return pf::Table{{"code", 200}, {"params", params}}.dump(); }
  void package(const std::vector<ListedFile>& list) { write("pkg/flist.zip", zipped(list)); }

  void write(const std::string& rel, const std::string& bytes) {
    const auto path = dir.path() / rel;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }
  std::string read(const std::string& rel) const {
    std::ifstream in(dir.path() / rel, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  bool exists(const std::string& rel) const { return std::filesystem::exists(dir.path() / rel); }

  RegengLaunchManager& regeng() { return gLaunchMgr().getRegengManager(); }
  // Hands the manager the served answer and starts it, as the launcher does for a resource update.
  void answerAndStart() {
    regeng().didGetData(200, params);
    regeng().start();
  }
  std::vector<int> requestsTo(const std::string& path) const {
    std::vector<int> ids;
    for (const auto& e : server->exchanges())
      if (e.path == path) ids.push_back(e.id);
    return ids;
  }
  // Runs until a version request waits unanswered at the server (holdVersion keeps it so) and
  // gives it.
  std::optional<int> awaitHeldVersionRequest() {
    std::optional<int> request;
    stepUntil([&] {
      for (int id : server->waiting())
        if (server->exchange(id)->path == "/version_update") request = id;
      return request.has_value();
    });
    return request;
  }
  // Answers the waiting request for a file with the bytes served for it.
  void answerFile(const std::string& file) {
    for (int id : server->waiting())
      if (server->exchange(id)->path == "/res/" + file) server->answer(id, 200, files.at("/res/" + file));
  }
  std::vector<std::string> fileRequests() const {
    std::vector<std::string> paths;
    for (const auto& e : server->exchanges())
      if (e.path.rfind("/res/", 0) == 0 && e.path != "/res/flist.zip") paths.push_back(e.path.substr(5));
    return paths;
  }
  bool settled() {
    const int s = regeng().getStatus();
    return s == RegengStatus::COMPLETE || s == RegengStatus::BACK_COMPLETE || s == RegengStatus::FAIL ||
           s == RegengStatus::PAUSE || (s == RegengStatus::FLIST_COMPLETE && bridge->network != 1);
  }

  int savedResVersion = 0;
  int network = 1;
  bool holdVersion = false;
  bool holdFiles = false;  // file requests wait for answerFile
  TestBridge* bridge = nullptr;
  std::map<std::string, std::string> files;
  std::string flistZip;
  pf::Table params;
};

}  // namespace mj::launch::test
