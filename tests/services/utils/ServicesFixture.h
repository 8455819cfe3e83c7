#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "services/ManagerRegistry.h"
#include "services/configs/fromExcel/DataTable.h"
#include "services/network/BuildConfig.h"
#include "services/launcher/LaunchSide.h"
#include "services/utils/AppMiddleManager.h"
#include "services/utils/AppMiddleManagerCallbacks.h"
#include "services/utils/Log.h"
#include "services/utils/MsgManager.h"
#include "services/utils/NetworkManager.h"
#include "services/utils/StateFileConfig.h"
#include "services/utils/VKData.h"
#include "services/utils/VKTime.h"
#include "platform/engine/Director.h"
#include "platform/files/FileUtils.h"
#include "support/ClientComposition.h"
#include "support/TempDir.h"

namespace mj::fixture {

// 2024-03-07 00:00:00 in UTC+8, a midnight of the game's calendar.
inline constexpr std::int64_t kMidnight = 1709740800;

// A clean application-services world: the user-data directory is a fresh temp folder, the device
// clock follows the virtual scheduler clock, every global store, bus and bridge starts empty, and
// the client's composition is wired as at start-up.
class ServicesFixture : public ::testing::Test {
 protected:
  void SetUp() override { resetWorld(); }
  void TearDown() override {
    resetWorld();
    VKTime::setDeviceClock(nullptr);
  }

  void resetWorld() {
    NetworkManager::reset();
    resetManagerRegistry();
    resetVKData();
    setAppMiddleMgr(nullptr);
    setPayResultHandler(nullptr);
    bindLaunchSide(nullptr);
    StateFileConfig::reset();
    resetBuildConfig();
    DataTableHolder::forgetAll();
    resetMsgManager();
    Log::reset();
    pf::Director::reset();
    pf::FileUtils::reset();
    pf::FileUtils::getInstance().setWritablePath(dir_.str());
    VKTime::reset();
    installDeviceClock();
    testsupport::composeClient();
  }

  // The device clock runs with the virtual scheduler clock from deviceBase_ on.
  void installDeviceClock() {
    VKTime::setDeviceClock([this] {
      return deviceBase_ + static_cast<std::int64_t>(std::floor(scheduler().getTime()));
    });
  }

  static pf::Scheduler& scheduler() { return pf::Director::getInstance().getScheduler(); }

  // Runs the virtual clock forward in frames of `frame` seconds; the default 1/128 s adds up
  // exactly, so whole seconds of the device clock fall where the test expects them.
  void advance(double seconds, double frame = 1.0 / 128) {
    const long frames = std::lround(seconds / frame);
    for (long i = 0; i < frames; ++i) scheduler().update(static_cast<float>(frame));
  }

  // Sets the device clock to `time` now; it runs on with the virtual clock.
  void setDeviceTime(std::int64_t time) {
    deviceBase_ = time - static_cast<std::int64_t>(std::floor(scheduler().getTime()));
  }

  // Every event of that name sent on the bus from now on, with the virtual time it arrived.
  struct Heard {
    double at;
    pf::Table data;
  };
  std::vector<Heard>& listen(const std::string& name) {
    auto& heard = heard_[name];
    regMsg(this, [&heard](const std::string&, const BusPayload& payload) {
      heard.push_back({scheduler().getTime(), payload.data});
    }, name);
    return heard;
  }

  std::string path(const std::string& name) const { return dir_.str() + name; }

  static std::string readFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }

  static void writeFile(const std::string& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
  }

  static bool exists(const std::string& file) { return std::filesystem::exists(file); }

  testsupport::TempDir dir_;
  std::int64_t deviceBase_ = kMidnight;
  std::map<std::string, std::vector<Heard>> heard_;
};

}  // namespace mj::fixture
