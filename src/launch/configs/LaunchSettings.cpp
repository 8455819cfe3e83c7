#include "launch/configs/LaunchSettings.h"

#include <memory>

#include "platform/base/Json.h"
#include "platform/files/FileUtils.h"

namespace mj::launch {
namespace {

std::unique_ptr<LaunchSettings>& instance() {
  static std::unique_ptr<LaunchSettings> settings;
  return settings;
}

std::string text(const pf::Table& t, const char* key) {
  auto it = t.find(key);
  return it != t.end() && it->is_string() ? it->get<std::string>() : std::string();
}

int port(const pf::Table& t, const char* key) {
  auto it = t.find(key);
  if (it == t.end() || !it->is_number_integer()) return 0;
  const int value = it->get<int>();
  return value > 0 && value <= 65535 ? value : 0;
}

}  // namespace

void LaunchSettings::load(const pf::Table& settings) {
  if (!settings.is_object()) return;
  versionServiceHost = text(settings, "versionServiceHost");
  versionServicePort = port(settings, "versionServicePort");
  kLaunchHttpEventIp = text(settings, "eventHttpIp");
  kLaunchHttpEventPort = port(settings, "eventHttpPort");
  kLaunchHttpEventPath = text(settings, "eventHttpPath");
  kLaunchHttpVersionIp = text(settings, "versionHttpIp");
  kLaunchHttpVersionPort = port(settings, "versionHttpPort");
  kLaunchHttpVersionPath = text(settings, "versionHttpPath");
  kGameMd5Salt = text(settings, "gameMd5Salt");
  kLaunchUserDefaultFileName = text(settings, "userDefaultFileName");
  kLaunchDataXXTEAKey = text(settings, "dataXXTEAKey");
  kLaunchDataSecretKey = text(settings, "dataSecretKey");
}

LaunchSettings& launchSettings() {
  auto& settings = instance();
  if (!settings) {
    settings = std::make_unique<LaunchSettings>();
    auto& files = pf::FileUtils::getInstance();
    if (auto content = files.readFile(LaunchSettings::kSettingsFile)) {
      settings->load(pf::Table::parse(*content, nullptr, false));
    }
  }
  return *settings;
}

void resetLaunchSettings() { instance().reset(); }

}  // namespace mj::launch
