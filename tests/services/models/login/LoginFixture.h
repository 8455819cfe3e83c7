#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "services/ManagerRegistry.h"
#include "services/models/login/LoginManager.h"
#include "services/models/user/UserManager.h"
#include "services/network/ProtoConfig.h"
#include "services/utils/AppMiddleManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/Log.h"
#include "services/utils/TodayManager.h"
#include "services/utils/UserDefaultManager.h"
#include "services/utils/VKData.h"
#include "support/NetworkFixture.h"
#include "support/TempDir.h"
#include "table/ai/AiChatManager.h"
#include "table/ai/AiManager.h"

namespace mj::fixture {

// The native layer of a test device: a chosen device id, and the uids it was told.
class DeviceBridge : public AppMiddleManager {
 public:
  std::string uuid = "mac_device-1";
  std::vector<std::optional<std::int64_t>> toldUids;

  std::string device_getUUID() override { return uuid; }
  void app_setUid(std::optional<std::int64_t> uid) override { toldUids.push_back(uid); }
};

// A device with its own user-data folder (local data, logs) against the loopback game server. The
// login server's answers name the server's own socket as the gate; the account it hands out is
// uid 1001 with a password and a token that must never show in a log.
class LoginFixture : public testsupport::NetworkFixture {
 protected:
  static constexpr std::int64_t kNewUid = 1001;
  static constexpr const char* kNewPassword = "pw-3c9e1b";
  static constexpr const char* kNewToken = "tok-77af02";
  static constexpr std::int64_t kRegisterTime = 1500000000;

  void SetUp() override {
    NetworkFixture::SetUp();
    dir = std::make_unique<testsupport::TempDir>();
    applyBuildSwitches(false);
    startDevice();
    server->setAnswer(REQUEST_USER_REGISER, accountAnswer(200));
    server->setAnswer(REQUEST_USER_LOGIN, accountAnswer(200));
    server->setAnswer(REQUEST_USER_SELF_INFO, {{"code", 200}, {"uid", kNewUid}, {"lv", 5}, {"gold", 2000},
                                               {"nickname", "雀友"}, {"gameId", 0}, {"roomId", 0}});
  }

  void TearDown() override {
    stopDevice();
    NetworkFixture::TearDown();
    Log::reset();
  }

  // A start of the program on this device: the local data as the last run saved it.
  void startDevice() {
    resetRobots();
    pf::FileUtils::getInstance().setWritablePath(dir->str());
    auto device = std::make_unique<DeviceBridge>();
    bridge = device.get();
    setAppMiddleMgr(std::move(device));
    Log::load().setUserDataPathProvider([this] { return dir->str(); });
    gMgr().getUserDefaultManager();
    gMgr().getTodayManager();
    // As at start-up: the login listens for socket losses before anybody else; then the pushes.
    gMgr().getLoginManager();
    gMgr().initPublishListener();
  }

  void stopDevice() {
    SocketClient::reset();
    HttpClient::reset();
    pf::HttpService::reset();
    resetManagerRegistry();
    resetRobots();
    resetMsgManager();
    resetVKData();
    setAppMiddleMgr(nullptr);
    bridge = nullptr;
  }

  // The robot scheduler and the robots' chat live as long as the program and listen to its bus:
  // kept past a stop, they would hear nothing of the next start's bus, and nobody would play a
  // seat put on auto-play or whose time is up.
  static void resetRobots() {
    AiManager::reset();
    AiChatManager::reset();
  }

  // A new device for the next case of a table.
  void freshDevice() {
    TearDown();
    SetUp();
  }

  // Quits and starts again once the local data has been saved.
  void restartDevice() {
    step(0.2f);
    stopDevice();
    startDevice();
  }

  pf::Table accountAnswer(int code) const {
    return {{"code", code}, {"sysTime", 1600000000}, {"uid", kNewUid}, {"password", kNewPassword},
            {"ip", "127.0.0.1"}, {"port", server->tcpPort()}, {"http", server->httpPort()},
            {"token", kNewToken}, {"isGuest", true}, {"registerTime", kRegisterTime}};
  }

  // Stores an account as an earlier run of this device would have.
  void storeAccount(std::int64_t uid, const std::string& password) {
    VKData()[kUid] = uid;
    VKData()[kPassword] = password;
    VKData()[kUuid] = bridge->uuid;
  }

  LoginManager& login() { return *gMgr().getLoginManager(); }
  UserManager& user() { return *gMgr().getUserManager(); }

  bool loggedIn() { return stepUntil([this] { return login().getIsLogin(); }, 0.25f, 400); }

  std::vector<pf::Table> sent(const char* name) const {
    std::vector<pf::Table> records;
    for (const auto& r : server->receivedNamed(name)) records.push_back(r.record);
    return records;
  }

  // Everything the program wrote into its folder, file by file.
  std::vector<std::pair<std::string, std::string>> files() const {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir->path())) {
      if (!entry.is_regular_file()) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      std::ostringstream bytes;
      bytes << in.rdbuf();
      out.emplace_back(entry.path().filename().string(), bytes.str());
    }
    return out;
  }

  std::string logText() const {
    const Log* log = Log::get();
    if (::mj::Log* open = ::mj::Log::get()) open->flush();  // the buffered lines, on disk
    if (!log || log->getFilePath().empty()) return {};
    std::ifstream in(log->getFilePath(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  std::unique_ptr<testsupport::TempDir> dir;
  DeviceBridge* bridge = nullptr;
};

}  // namespace mj::fixture
