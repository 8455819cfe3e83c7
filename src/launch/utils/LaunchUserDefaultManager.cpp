/*
 * Holds the launcher's values in one shared in-memory table and hands that table to a GameState
 * for loading and delayed saving. init() has to run before the first changed value is set, because
 * it creates the GameState that setValueForKey() saves through. Reads need only the table and the
 * defaults.
 */
#include "launch/utils/LaunchUserDefaultManager.h"

#include <filesystem>

#include "services/utils/GameState.h"
#include "services/utils/LocalStore.h"
#include "launch/LaunchMgr.h"
#include "launch/configs/LaunchConfig.h"
#include "launch/configs/LaunchSettings.h"
#include "launch/utils/LaunchAppMiddleManager.h"
#include "launch/utils/LaunchLog.h"

namespace mj::launch {

const pf::Table& LaunchUserDefaultManager::defaultValueMap() {
  // Built once, on the first call, and returned by reference. A key that is missing here and has
  // neither a stored value nor a caller's default reads as null.
  static const pf::Table defaults = {
      {kLuanchUid, 0},
      {kLuanchUuid, ""},
      {kLuanchClientActivateTime, 0},  // 0: not activated yet
      {kLuanchStnumber, 0},
      {kLuanchOnlineTime, 0},
      {kDebugChannelId, 0},
      {kDebugGetVersionDuration, 0},
      {kDebugMinDownloadDuration, 0},
      {kDebugIsShowRegengDebugInfo, false},
      {kDebugDownloadFailIndex1, -1},
      {kDebugDownloadFailIndex2, -1},
  };
  return defaults;
}

// A settings file that names no store file (or a name with a folder in it) would put the store at
// the user-data folder's own path, where no save succeeds and every launch starts anew.
std::string LaunchUserDefaultManager::fileName() {
  const std::string& named = launchSettings().kLaunchUserDefaultFileName;
  if (!named.empty() && named.find('/') == std::string::npos && named != "." && named != "..") return named;
  print_launch("launcher store: the settings name no plain file name (\"" + named + "\"), using " + kDefaultFileName);
  return kDefaultFileName;
}

void LaunchUserDefaultManager::init() {
  LaunchManagerBase::init();
  const LaunchSettings& settings = launchSettings();
  const std::string path = gLaunchMgr().getAppMiddleManager().device_getUserDataSavePath() + fileName();
  state_ = GameState::create(settings.kLaunchDataXXTEAKey, path, settings.kLaunchDataSecretKey, "",
                             [](const std::string& line) { print_launch(line); });
  state_->setValuesCheck([](const pf::Table& values) { return values.is_object(); });
  std::optional<pf::Table> loaded;
  std::error_code ec;
  // The error_code overload does not throw: a path that cannot be examined counts as a missing
  // file and leads to an empty store.
  if (std::filesystem::exists(path, ec)) loaded = state_->load();
  if (!loaded || loaded->empty()) {
    *data_ = pf::Table::object();
    state_->delaySave(data_, kSaveDelay);
    return;
  }
  *data_ = std::move(*loaded);
  dump_launch(*data_, "LocalData:");
}

pf::Table LaunchUserDefaultManager::getValueForKey(const std::string& key, const pf::Table& defaultValue) const {
  // A key that is present wins whatever its value, so a stored 0 or false is not replaced by the
  // caller's default.
  if (auto it = data_->find(key); it != data_->end()) return *it;
  // Null stands for "no default given", so a caller cannot ask for null in place of a built-in
  // default: kLuanchUid on an empty store gives 0 even when null is passed.
  if (!defaultValue.is_null()) return defaultValue;
  const pf::Table& defaults = defaultValueMap();
  auto it = defaults.find(key);
  return it != defaults.end() ? *it : pf::Table();
}

void LaunchUserDefaultManager::setValueForKey(const std::string& key, const pf::Table& value) {
  // Returning here also avoids scheduling a save for a value that is already in the table.
  if (LocalStore::isUnchanged(*data_, key, value)) return;
  LocalStore::put(*data_, key, value);
  state_->delaySave(data_, kSaveDelay);
}

}  // namespace mj::launch
