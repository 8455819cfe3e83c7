/*
 * Loads the launcher's settings from a JSON file on first use and keeps that one object until
 * resetLaunchSettings. Callers share it by reference, so they should fetch it again after a reset.
 */
#include "launch/configs/LaunchSettings.h"

#include <memory>

#include "platform/base/Json.h"
#include "platform/base/TableReader.h"
#include "platform/files/FileUtils.h"

namespace mj::launch {
namespace {

std::unique_ptr<LaunchSettings>& instance() {
  static std::unique_ptr<LaunchSettings> settings;
  return settings;
}

// A port number, or 0 for none.
int port(int value) { return value > 0 && value <= 65535 ? value : 0; }

}  // namespace

// Replaces rather than merges: a field absent from the object is set back to its fallback, while
// input that is no object leaves all fields as they were. A port outside 1 to 65535, such as
// 70000, becomes 0.
void LaunchSettings::load(const pf::Table& settings) {
  if (!settings.is_object()) return;
  versionServiceHost = pf::TableReader::fieldOr(settings, "versionServiceHost", "");
  versionServicePort = port(pf::TableReader::wholeOr(settings, "versionServicePort", 0));
  kLaunchHttpEventIp = pf::TableReader::fieldOr(settings, "eventHttpIp", "");
  kLaunchHttpEventPort = port(pf::TableReader::wholeOr(settings, "eventHttpPort", 0));
  kLaunchHttpEventPath = pf::TableReader::fieldOr(settings, "eventHttpPath", "");
  kLaunchHttpVersionIp = pf::TableReader::fieldOr(settings, "versionHttpIp", "");
  kLaunchHttpVersionPort = port(pf::TableReader::wholeOr(settings, "versionHttpPort", 0));
  kLaunchHttpVersionPath = pf::TableReader::fieldOr(settings, "versionHttpPath", "");
  kGameMd5Salt = pf::TableReader::fieldOr(settings, "gameMd5Salt", "");
  kLaunchUserDefaultFileName = pf::TableReader::fieldOr(settings, "userDefaultFileName", "");
  kLaunchDataXXTEAKey = pf::TableReader::fieldOr(settings, "dataXXTEAKey", "");
  kLaunchDataSecretKey = pf::TableReader::fieldOr(settings, "dataSecretKey", "");
}

LaunchSettings& launchSettings() {
  auto& settings = instance();
  if (!settings) {
    // The object exists before the file is read, so a missing file leaves the defaults in place
    // and is not looked for again until a reset.
    settings = std::make_unique<LaunchSettings>();
    auto& files = pf::FileUtils::getInstance();
    if (auto content = files.readFile(LaunchSettings::kSettingsFile)) {
      // Unreadable JSON becomes null, which load ignores.
      settings->load(pf::readJson(*content).valueOr(nullptr));
    }
  }
  return *settings;
}

void resetLaunchSettings() { instance().reset(); }

}  // namespace mj::launch
