#pragma once
#include <string>

#include "platform/base/Table.h"

namespace mj::launch {

// The launcher's deployment settings: the version service (which also serves the online
// parameters), the two binary endpoints, the signing salt and the launcher store's file name, cipher
// key and signing secret. They come from the packaged settings file "launch/settings.json" along
// the resource search paths; the code holds none of them.
struct LaunchSettings {
  static constexpr const char* kSettingsFile = "launch/settings.json";

  std::string versionServiceHost;  // empty: there is no version server, every request fails
  int versionServicePort = 0;
  std::string kLaunchHttpEventIp;
  int kLaunchHttpEventPort = 0;
  std::string kLaunchHttpEventPath;
  std::string kLaunchHttpVersionIp;
  int kLaunchHttpVersionPort = 0;
  std::string kLaunchHttpVersionPath;
  std::string kGameMd5Salt;
  std::string kLaunchUserDefaultFileName;
  std::string kLaunchDataXXTEAKey;
  std::string kLaunchDataSecretKey;

  // Fields of the file's table; a missing field, or one of the wrong kind, stays empty.
  void load(const pf::Table& settings);
};

// The one settings object; its first use reads the settings file.
LaunchSettings& launchSettings();
void resetLaunchSettings();

}  // namespace mj::launch
